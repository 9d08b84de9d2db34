/*
 * Parses JSON text into a value, refusing repeated keys and too deep nesting, and reports a
 * failure as a line, a column and a plain sentence. parse feeds the library through
 * TrackedIterator and receives its events in Builder, which grows the value in place. Both share
 * parse's `read` pointer, which lets Builder place its own complaints; the library's syntax errors
 * bring their own position. locate then turns the offset into line and column.
 */
#include "platform/core/JsonReader.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

namespace tint {

using nlohmann::json;

namespace {


// A character iterator that tells the reader how far the library has read, since its event calls
// carry no position.
class TrackedIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Copies share `read`, so whichever copy the library advances reports the position. The end
    // iterator gets null and reports nothing.
    TrackedIterator(const char* at, const char** read) : at_(at), read_(read) {}
    reference operator*() const { return *at_; }
    TrackedIterator& operator++() {
        ++at_;
        if (read_) *read_ = at_;
        return *this;
    }
    bool operator==(const TrackedIterator& other) const { return at_ == other.at_; }
    bool operator!=(const TrackedIterator& other) const { return at_ != other.at_; }

  private:
    const char* at_;
    const char** read_;
};

// Builds the value from the library's parse events, as its own reader does, and stops at the
// first problem of ours.
class Builder {
  public:
    Builder(std::string_view text, const char** read, int maxDepth)
        : text_(text), read_(read), maxDepth_(maxDepth) {}

    // True tells the library to go on, false ends the parse.
    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const std::string&) { return put(v); }
    bool string(std::string& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(std::move(v)); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& k) {
        json& object = *stack_.back();
        if (object.contains(k)) {
            stop("the key \"" + JsonReader::shown(k) + "\" is given twice in one object");
            // stop points at the key's closing quote, so step back to the quote before it: in
            // {"a":1,"a":2} from offset 9 to 7, which is column 8.
            problemAt_ = text_.rfind('"', problemAt_ > 0 ? problemAt_ - 1 : 0);
            return false;
        }
        slot_ = &object[k];
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        // The library stops just past the offending byte; a number is named from its start.
        problemAt_ = position > 0 ? position - 1 : 0;
        // 406 is the library's number overflow. The walk goes back over number characters: in
        // [1e999] from offset 5 to 1, so the message quotes 1e999 whole.
        if (e.id == 406) {
            std::size_t start = std::min(problemAt_, text_.size());
            while (start > 0 && std::string_view("0123456789+-.eE").find(text_[start - 1]) != std::string_view::npos)
                --start;
            problemAt_ = start;
            problem_ = "the number " + JsonReader::shown(text_.substr(start, position - start)) +
                       " is beyond the range of numbers";
            return false;
        }
        std::string_view library = e.what();
        if (library.find("missing closing quote") != std::string_view::npos) {
            // At the end of the text problemAt_ equals the size, hence the bound. In ["abc the
            // search goes back to offset 1, where the string began.
            problemAt_ = text_.rfind('"', std::min(problemAt_, text_.size() - 1));
            problem_ = "a string is not closed";
            return false;
        }
        problem_ = syntaxProblem(library);
        return false;
    }

    json& root() { return root_; }
    const std::string& problem() const { return problem_; }
    std::size_t problemAt() const { return problemAt_; }

  private:
    // Puts a value where the parse stands: as the root, at the end of the open array, or in the
    // slot that key chose. open pushes the returned address.
    template <class V>
    json* place(V&& v) {
        if (stack_.empty()) {
            root_ = json(std::forward<V>(v));
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.emplace_back(std::forward<V>(v));
            return &top.back();
        }
        *slot_ = json(std::forward<V>(v));
        return slot_;
    }
    template <class V>
    bool put(V&& v) {
        place(std::forward<V>(v));
        return true;
    }
    bool open(json v) {
        // Tested before the container is added: with maxDepth_ 2, [[1]] loads and the third
        // bracket of [[[ is refused.
        if (static_cast<int>(stack_.size()) >= maxDepth_)
            return stop("nested more than " + std::to_string(maxDepth_) + " levels deep");
        stack_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
    // Places a problem of Builder's own at the last byte read; the false it returns is passed on
    // to end the parse.
    bool stop(std::string problem) {
        problem_ = std::move(problem);
        // Just past the bracket or the key's closing quote.
        std::size_t read = static_cast<std::size_t>(*read_ - text_.data());
        problemAt_ = read > 0 ? read - 1 : 0;
        return false;
    }

    // The library's own message only tells which of these it is; none of its words are passed on.
    std::string syntaxProblem(std::string_view library) const {
        auto says = [&](const char* words) { return library.find(words) != std::string_view::npos; };
        // Must come first: past the end there is no byte for here[0] below.
        if (problemAt_ >= text_.size() || says("unexpected end of input"))
            return "the text ends before the value is complete";
        std::string_view here = text_.substr(problemAt_, 4);
        // This and the control character test must precede "invalid string", since the library's
        // messages for them contain those words too.
        if (says("UTF-8") || static_cast<unsigned char>(here[0]) >= 0x80)
            return "bytes that are not UTF-8 text: '" + JsonReader::shown(here) + "'";
        if (says("control character")) return "a string holds a control character (write it as an escape like \\n)";
        if (says("invalid string")) return "a string holds a bad escape";
        if (says("invalid number")) return "a number is badly written near '" + JsonReader::shown(here.substr(0, 1)) + "'";
        return "unexpected '" + JsonReader::shown(here.substr(0, 1)) + "'";
    }

    std::string_view text_;
    const char** read_;
    int maxDepth_;
    json root_;
    // Open containers, outermost first, as pointers into root_. They stay valid because only the
    // innermost one grows.
    std::vector<json*> stack_;
    json* slot_ = nullptr;
    std::string problem_;
    std::size_t problemAt_ = 0;
};

void locate(std::string_view text, std::size_t offset, JsonReader::Problem& problem) {
    if (offset > text.size()) offset = text.size();
    problem.line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++problem.line;
            lineStart = i + 1;
        }
    problem.column = offset - lineStart + 1;
}

}  // namespace

// The limit is tested before each byte against the output so far: with limit 4, "abcdef" gives
// abcd... and "abcd" stays whole. An escape adds four characters, so it can overrun the limit
// slightly.
std::string JsonReader::shown(std::string_view text, std::size_t limit) {
    std::string out;
    for (unsigned char c : text) {
        if (out.size() >= limit) return out + "...";
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

std::optional<json> JsonReader::parse(std::string_view text, Problem& problem, int maxDepth) {
    const char* read = text.data();
    Builder builder(text, &read, maxDepth);
    TrackedIterator first(text.data(), &read), last(text.data() + text.size(), nullptr);
    bool ok = false;
    try {
        ok = json::sax_parse(first, last, &builder);
    } catch (const json::exception& e) {
        // Reached when the library throws instead of reporting through parse_error; the last
        // position read is then the only one known.
        problem = {};
        locate(text, static_cast<std::size_t>(read - text.data()), problem);
        problem.what = describe(e);
        return std::nullopt;
    }
    if (ok) return std::move(builder.root());
    problem = {};
    locate(text, builder.problemAt(), problem);
    problem.what = builder.problem().empty() ? "not valid JSON" : builder.problem();
    return std::nullopt;
}

// Replaces the library's wording by its id: 1xx is syntax, 3xx types, 4xx ranges, and the rest get
// the last sentence. Other exceptions keep their own text.
std::string JsonReader::describe(const std::exception& e) {
    const auto* library = dynamic_cast<const json::exception*>(&e);
    if (!library) return e.what();
    if (library->id >= 100 && library->id < 200) return "text that is not valid JSON";
    if (library->id >= 300 && library->id < 400) return "a value of the wrong kind where another was expected";
    if (library->id >= 400 && library->id < 500) return "a number or index out of range";
    return "a value the game cannot use";
}

}  // namespace tint
