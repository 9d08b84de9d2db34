/*
 * Keeps a stock of ready-built template instances and hands them out one by one. Counts are
 * gathered first, from the templates a scene names and from what expect() was told, and prepare()
 * then replaces the old stock with instances built to those counts. Taking one only advances an
 * index, so the batches stay in place until the next prepare() or clear().
 */
#include "platform/scene/SpareInstances.h"

#include <algorithm>
#include <exception>

#include "platform/core/SceneObject.h"
#include "platform/scene/SceneBuilder.h"

namespace tint {

// Templates are told apart by pointer, not by content. The reference lasts only until the next
// insertion into the same vector.
SpareInstances::Stock& SpareInstances::stockOf(std::vector<Stock>& stocks,
                                               const std::shared_ptr<const ObjectDesc>& templ) {
    auto same = [&](const Stock& s) { return s.templ == templ; };
    auto it = std::find_if(stocks.begin(), stocks.end(), same);
    if (it == stocks.end()) it = stocks.insert(stocks.end(), Stock{templ, 0, {}, 0});
    return *it;
}

void SpareInstances::expect(const std::shared_ptr<const ObjectDesc>& templ, std::size_t count) {
    if (!templ || preparing_) return;
    Stock& s = stockOf(expected_, templ);
    s.wanted = std::min(s.wanted + count, kMaxPerTemplate);
}

// A template named twice and expected 10 times gets 2 + 3 + 10 = 15 spares; one named 70 times
// stops at 64. kExtra is added before the expected ones are merged in, so a template that was only
// expected gets exactly its count.
void SpareInstances::prepare(World& world, const std::vector<std::shared_ptr<const ObjectDesc>>& named) {
    stocks_.clear();
    for (auto& templ : named) ++stockOf(stocks_, templ).wanted;
    for (auto& stock : stocks_) stock.wanted += kExtra;
    for (auto& said : expected_) stockOf(stocks_, said.templ).wanted += said.wanted;
    expected_.clear();
    preparing_ = true;  // what the spares say of themselves is not wanted on top
    for (auto& stock : stocks_) {
        stock.wanted = std::min(stock.wanted, kMaxPerTemplate);
        stock.batches.reserve(stock.wanted);
        // The first failure ends the attempts for this template, and the batches already built are
        // kept.
        while (stock.batches.size() < stock.wanted)
            if (!build(world, stock)) break;
    }
    preparing_ = false;
}

bool SpareInstances::build(World& world, Stock& stock) {
    SceneBuilder builder(world, SceneBuilder::Lookup::InstanceOnly);
    try {
        builder.buildTemplate(*stock.templ, nullptr);
        builder.finish();
    } catch (const std::exception&) {
        return false;  // reaches outside itself, or is broken: a spawn builds it and says why
    }
    stock.batches.push_back(std::move(builder.staged()));
    return true;
}

// Compares addresses, so `templ` must be the very object that was stocked. Each stock shares
// ownership of its template, so that address cannot pass to another one meanwhile.
SpareInstances::Batch* SpareInstances::take(const ObjectDesc& templ) {
    for (auto& stock : stocks_)
        if (stock.templ.get() == &templ)
            return stock.taken < stock.batches.size() ? &stock.batches[stock.taken++] : nullptr;
    return nullptr;
}

std::size_t SpareInstances::objectCount() const {
    std::size_t count = 0;
    for (auto& stock : stocks_)
        for (auto& batch : stock.batches) count += batch.size();
    return count;
}

SpareInstances::Batch SpareInstances::objects() const {
    Batch all;
    // Starts at `taken` to leave out the batches already handed out.
    for (auto& stock : stocks_)
        for (std::size_t i = stock.taken; i < stock.batches.size(); ++i)
            all.insert(all.end(), stock.batches[i].begin(), stock.batches[i].end());
    return all;
}

std::size_t SpareInstances::componentCount() const {
    std::size_t count = 0;
    for (auto& stock : stocks_)
        for (auto& batch : stock.batches)
            for (auto& o : batch) count += o->components().size();
    return count;
}

}  // namespace tint
