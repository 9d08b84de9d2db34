/*
 * Keeps labels the browser has rendered, so that repeated text is made once: a hit moves its entry
 * to the front of order_, and a miss at capacity frees the one at the back.
 */
#include "platform/web/WebLabels.h"

#include "platform/web/WebBridge.h"

namespace tint {

WebLabels::~WebLabels() {
    for (auto& slot : order_) tint_web_label_free(slot.label.id);
}

void WebLabels::makeKey(const Request& r) {
    key_.clear();
    key_ += *r.text;
    // The separator keeps fields apart, so 1 then 23 differs from 12 then 3.
    key_ += '\x1f';
    key_ += *r.font;
    for (int v : {r.pixelSize, r.r, r.g, r.b, r.wrapWidth, r.align}) {
        key_ += '\x1f';
        key_ += std::to_string(v);
    }
}

WebLabels::Label WebLabels::get(const Request& r) {
    if (r.text->empty() || r.pixelSize <= 0) return {};
    makeKey(r);
    if (auto it = index_.find(key_); it != index_.end()) {
        order_.splice(order_.begin(), order_, it->second);
        return it->second->label;
    }
    int size[2] = {0, 0};
    Label label;
    label.id = tint_web_label(r.text->c_str(), r.font->c_str(), r.pixelSize, r.r, r.g, r.b, r.wrapWidth,
                              r.align, size);
    label.width = size[0];
    label.height = size[1];
    if (order_.size() >= kCapacity) {
        tint_web_label_free(order_.back().label.id);
        // Erased before pop_back(), which destroys the key being read.
        index_.erase(order_.back().key);
        order_.pop_back();
    }
    order_.push_front({key_, label});
    index_[key_] = order_.begin();
    return label;
}

}  // namespace tint
