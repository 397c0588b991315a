#include "app/indi_stream_filter.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {
// The top-level elements the link reads (no binary attachments: defBLOBVector, setBLOBVector).
constexpr std::array<std::string_view, 9> kTopLevel{
    "defNumberVector", "defSwitchVector", "defTextVector", "defLightVector", "setNumberVector",
    "setSwitchVector", "setTextVector",   "setLightVector", "delProperty"};
// Their members, and "message".
constexpr std::array<std::string_view, 8> kMembers{"defNumber", "defSwitch", "defText", "defLight",
                                                   "oneNumber", "oneSwitch", "oneText", "oneLight"};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of an attribute of an element's opening tag (empty when it has none).
std::string Attribute(std::string_view element, std::string_view attribute)
{
    const std::string_view tag = element.substr(0, element.find('>'));
    for (std::size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1]))
            continue;
        std::size_t i = at + attribute.size();
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            continue;
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos)
            return {};
        return std::string(tag.substr(i + 1, end - i - 1));
    }
    return {};
}

std::string_view ElementName(std::string_view element)
{
    std::size_t end = 1;
    while (end < element.size() && !IsSpace(element[end]) && element[end] != '>' && element[end] != '/')
        ++end;
    return element.substr(1, end - 1);
}
} // namespace

bool IndiStreamFilter::known(const std::string& element)
{
    const std::string_view name = ElementName(element);
    const std::string device = Attribute(element, "device");
    const std::string property = Attribute(element, "name");
    if (name == "message")
        return device.empty() || properties_.count({device, std::string()}) != 0;
    if (name.substr(0, 3) == "def") {
        if (properties_.size() >= kMaxProperties) {
            drops_ |= Unknown;
            return false;
        }
        properties_.insert({device, property});
        properties_.insert({device, std::string()}); // the device itself
        return true;
    }
    if (name == "delProperty") {
        if (properties_.count({device, std::string()}) == 0)
            return false;
        if (property.empty()) {
            for (auto it = properties_.begin(); it != properties_.end();)
                it = it->first == device ? properties_.erase(it) : std::next(it);
            return true;
        }
        return properties_.erase({device, property}) != 0;
    }
    // set…Vector: only of a property defined before; the library prints every other one.
    return properties_.count({device, property}) != 0;
}

bool IndiStreamFilter::wanted(std::string_view name)
{
    return name == "message" || std::find(kTopLevel.begin(), kTopLevel.end(), name) != kTopLevel.end();
}

unsigned IndiStreamFilter::takeDrops()
{
    const unsigned drops = drops_;
    drops_ = 0;
    return drops;
}

void IndiStreamFilter::take(char c)
{
    if (dropping_)
        return;
    element_ += c;
    if (element_.size() > kMaxElementBytes) {
        dropping_ = true;
        drops_ |= TooLarge;
        element_.clear();
        element_.shrink_to_fit();
    }
}

void IndiStreamFilter::startElement()
{
    if (depth_ == 0) {
        element_.clear();
        dropping_ = !wanted(name_);
        if (dropping_)
            drops_ |= Unknown;
    } else if (depth_ == 1 && !dropping_
               && std::find(kMembers.begin(), kMembers.end(), std::string_view(name_)) == kMembers.end()) {
        dropping_ = true;
        drops_ |= Unknown;
        element_.clear();
    }
    ++depth_;
    if (depth_ > kMaxDepth && !dropping_) {
        dropping_ = true;
        drops_ |= TooDeep;
        element_.clear();
    }
    take('<');
    for (char c : name_)
        take(c);
}

void IndiStreamFilter::endElement()
{
    if (depth_ == 0)
        return;
    --depth_;
    if (depth_ > 0)
        return;
    passed_ready_ = !dropping_;
}

void IndiStreamFilter::inTag(char c)
{
    take(c);
    if (c == '"' || c == '\'') {
        quote_ = c;
        state_ = State::Quote;
    } else if (c == '>') {
        if (closing_ || last_ == '/')
            endElement();
        state_ = depth_ > 0 ? State::Text : State::Between;
        if (depth_ == 0) {
            if (passed_ready_ && known(element_)) {
                const std::string_view name = ElementName(element_);
                std::string key;
                if (name.substr(0, 3) == "set")
                    key = Attribute(element_, "device") + '\n' + Attribute(element_, "name");
                batch_.emplace_back(std::move(key), std::move(element_));
            }
            passed_ready_ = false;
            dropping_ = false;
            element_.clear();
        }
    }
    last_ = c;
}

void IndiStreamFilter::feed(std::string_view bytes, std::string& passed)
{
    batch_.clear();
    scan(bytes);
    // Of several new values of one property in this piece only the last is of use.
    std::unordered_map<std::string_view, std::size_t> last;
    for (std::size_t i = 0; i < batch_.size(); ++i)
        if (!batch_[i].first.empty())
            last[batch_[i].first] = i;
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        if (!batch_[i].first.empty() && last[batch_[i].first] != i) {
            ++merged_;
            continue;
        }
        passed += batch_[i].second;
        passed += '\n';
    }
    batch_.clear();
}

void IndiStreamFilter::scan(std::string_view bytes)
{
    for (const char c : bytes) {
        switch (state_) {
        case State::Between:
        case State::Text:
            if (c == '<') {
                state_ = State::Open;
                name_.clear();
                closing_ = false;
            } else if (state_ == State::Text) {
                take(c);
            }
            break;
        case State::Open:
            if (c == '/' && depth_ > 0) {
                closing_ = true;
                state_ = State::Name;
            } else if (c == '/' || c == '!' || c == '?' || IsSpace(c) || c == '>') {
                // a comment, a declaration, a stray closing tag or no tag at all: skipped whole
                state_ = c == '>' ? (depth_ > 0 ? State::Text : State::Between) : State::Skip;
            } else {
                name_ += c;
                state_ = State::Name;
            }
            break;
        case State::Name:
            if (IsSpace(c) || c == '>' || c == '/') {
                if (closing_) {
                    take('<');
                    take('/');
                    for (char n : name_)
                        take(n);
                } else {
                    startElement();
                }
                state_ = State::Tag;
                last_ = 0;
                inTag(c);
            } else if (name_.size() <= kMaxNameBytes) {
                name_ += c;
            }
            break;
        case State::Tag:
            inTag(c);
            break;
        case State::Quote:
            take(c);
            if (c == quote_)
                state_ = State::Tag;
            break;
        case State::Skip:
            if (c == '>')
                state_ = depth_ > 0 ? State::Text : State::Between;
            break;
        }
    }
}
