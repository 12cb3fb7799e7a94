/*
 * Turns a record's field list into JSON text and back by walking that list with one of two
 * visitors. Write drives JsonWriter, which appends to a single string as the walk goes. Read first
 * parses the whole text into a tree and then drives JsonReader, which keeps a stack of the nodes
 * it has entered and a matching path for messages. A member of the wrong kind throws from deep
 * inside the walk, and Read turns that exception into a false result with a message.
 */
#include "game/core/save/RecordJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/text/NumberText.h"

namespace Veltrane {

namespace {

// Thrown by JsonReader::Fail and caught in RecordJson::Read, so it ends a walk at any nesting
// depth without each visitor method returning a status.
class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Copies valid UTF-8 through and replaces every malformed sequence with
// U+FFFD, so the text always stays valid JSON.
void AppendUtf8Sanitised(std::string& out, std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The lead byte gives the sequence length: 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. A
    // stray continuation byte such as 0x80 gives 0, which marks the sequence as malformed.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) valid = (byte(i + k) & 0xC0) == 0x80;
    if (valid && length > 1) {
        // The mask strips the length bits from the lead byte, then each continuation byte adds six
        // bits. E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC.
        uint32_t cp = lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
        const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms (C0 80 would decode to 0, below the two-byte minimum of 0x80),
        // values past the last code point, and surrogates, which UTF-8 may not encode.
        valid = cp >= minimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    }
    if (!valid) {
        out += "\xEF\xBF\xBD";
        // Only one byte is skipped, so the bytes after it are examined afresh and a valid
        // character following the damage survives. A text cut off after E2 82 yields two
        // replacement characters.
        i += 1;
        return;
    }
    out.append(text.substr(i, length));
    i += length;
}

void AppendQuoted(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            AppendUtf8Sanitised(out, text, i);
            // The helper has already moved i past the sequence, so the increment at the end of the
            // loop must be skipped.
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

class JsonWriter final : public RecordFields {
public:
    std::string text;

    bool IsReading() const override { return false; }

protected:
    bool EnterMember(std::string_view name) override {
        Separate();
        AppendQuoted(text, name);
        text += ':';
        return true;
    }
    void LeaveMember() override {}
    void EnterObject() override {
        text += '{';
        first_.push_back(true);
    }
    void LeaveObject() override {
        text += '}';
        first_.pop_back();
    }
    // Returning the count unchanged makes RecordFields::Value visit every element of the vector.
    // Arrays need no entry in first_, because EnterElement decides on the comma from the index.
    size_t EnterArray(size_t count) override {
        text += '[';
        return count;
    }
    void EnterElement(size_t index) override {
        if (index > 0) text += ',';
    }
    void LeaveElement() override {}
    void LeaveArray() override { text += ']'; }

    void Boolean(bool& value) override { text += value ? "true" : "false"; }
    // The limits are ignored when writing, since the value was just taken from the field and is
    // within them.
    void Integer(int64_t& value, int64_t, int64_t) override { text += engine::NumberText::ToString(value); }
    void Real(double& value, bool single) override {
        if (std::isfinite(value)) {
            text += RecordJson::FormatNumber(value, single);
        } else {
            text += std::isnan(value) ? "\"NaN\"" : (value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        }
    }
    void Text(std::string& value) override { AppendQuoted(text, value); }

private:
    // Puts a comma before every member but the first of the innermost open object. For two
    // members, the first call finds true and only clears it; the second finds false and adds the
    // comma.
    void Separate() {
        if (first_.empty()) return;
        if (!first_.back()) text += ',';
        first_.back() = false;
    }
    // One flag per open object, innermost last, true until that object gets its first member. A
    // nested object has its own flag, so closing it leaves the outer object's comma state intact.
    std::vector<bool> first_;
};

// The float a number text names, as a float parser would give it: the text
// was read as a double, so it is rounded to float here, and only what rounds
// past the largest float (half a unit in the last place beyond it) is
// infinity. Testing the range before rounding would turn the largest float's
// own shortest text, which lies just above it, into infinity.
double RoundToSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1.ffffffp+127;  // the largest float plus half a unit in its last place
    if (!std::isfinite(value)) return value;
    const double magnitude = std::fabs(value);
    if (magnitude >= kOverflow) return std::copysign(std::numeric_limits<double>::infinity(), value);
    // Values between the largest float and the overflow limit are settled here, so the cast below
    // only sees magnitudes a float can hold. 3.4028235e38 lies in that gap and becomes the largest
    // float.
    if (magnitude > kLargest) return std::copysign(kLargest, value);
    return static_cast<float>(value);
}

class JsonReader final : public RecordFields {
public:
    // The stack holds pointers into the parsed tree, so the root must outlive the reader and stay
    // unmodified during the walk.
    explicit JsonReader(const nlohmann::json& root) { stack_.push_back(&root); }

    // One line per number that was brought into its field's range.
    std::vector<std::string> clamped;

    bool IsReading() const override { return true; }

protected:
    bool EnterMember(std::string_view name) override {
        const nlohmann::json& object = Current();
        auto it = object.find(name);
        // Returning before either push matters: RecordFields::Field does not call LeaveMember for
        // an absent member, so anything pushed here would stay on the stacks.
        if (it == object.end()) return false;
        path_.emplace_back(name);
        stack_.push_back(&*it);
        return true;
    }
    void LeaveMember() override {
        stack_.pop_back();
        path_.pop_back();
    }
    void EnterObject() override {
        if (!Current().is_object()) Fail("an object");
    }
    void LeaveObject() override {}
    size_t EnterArray(size_t) override {
        // A null stands for an absent list, as in the old files.
        if (Current().is_null()) return 0;
        if (!Current().is_array()) Fail("an array");
        // RecordFields::Value sizes the vector to this count, so elements the field held before
        // reading are replaced, not merged.
        return Current().size();
    }
    void EnterElement(size_t index) override {
        path_.push_back("[" + std::to_string(index) + "]");
        stack_.push_back(&Current()[index]);
    }
    void LeaveElement() override {
        stack_.pop_back();
        path_.pop_back();
    }
    void LeaveArray() override {}

    void Boolean(bool& value) override {
        if (!Current().is_boolean()) Fail("true or false");
        value = Current().get<bool>();
    }
    void Integer(int64_t& value, int64_t min, int64_t max) override {
        const nlohmann::json& node = Current();
        std::string stored;
        // The library counts unsigned numbers as integers too, and parses non-negative literals as
        // unsigned. So -5 takes this branch and 5 the next one.
        if (node.is_number_integer() && !node.is_number_unsigned()) {
            value = node.get<int64_t>();
        } else if (node.is_number_unsigned()) {
            const uint64_t u = node.get<uint64_t>();
            // Keeps the original digits, because value is about to be cut to the signed maximum. A
            // non-empty stored also forces the report below for a 64-bit field, where the cut
            // value would pass the range test.
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) stored = std::to_string(u);
            value = static_cast<int64_t>(std::min<uint64_t>(u, std::numeric_limits<int64_t>::max()));
        } else if (node.is_number_float()) {
            // Some writers put "3.0" for an integer; accept it when it is whole.
            const double d = node.get<double>();
            if (!std::isfinite(d) || std::trunc(d) != d) Fail("an integer");
            // Just below 2 to the power 63 (about 9.223e18), so the clamped double always fits the
            // cast to a signed 64-bit integer.
            constexpr double kLimit = 9.2e18;
            if (d < -kLimit || d > kLimit) stored = node.dump();
            value = static_cast<int64_t>(std::clamp(d, -kLimit, kLimit));
        } else {
            Fail("an integer");
        }
        // A number the field cannot hold is damage or an edit: the nearest
        // value it can hold keeps the rest of the record.
        if (value < min || value > max || !stored.empty()) {
            if (stored.empty()) stored = std::to_string(value);
            value = std::clamp(value, min, max);
            clamped.push_back("member \"" + Where() + "\" holds " + stored + ", beyond what it can hold; read as " +
                              std::to_string(value));
        }
    }
    void Real(double& value, bool single) override {
        const nlohmann::json& node = Current();
        if (node.is_number()) {
            value = node.get<double>();
        } else if (node.is_string()) {
            const std::string& s = node.get_ref<const std::string&>();
            if (s == "NaN")
                value = std::numeric_limits<double>::quiet_NaN();
            else if (s == "Infinity")
                value = std::numeric_limits<double>::infinity();
            else if (s == "-Infinity")
                value = -std::numeric_limits<double>::infinity();
            else
                Fail("a number");
        } else {
            Fail("a number");
        }
        // Applied to strings as well as numbers; NaN and the infinities pass through RoundToSingle
        // unchanged.
        if (single) value = RoundToSingle(value);
    }
    void Text(std::string& value) override {
        if (Current().is_null()) {
            value.clear();
            return;
        }
        if (!Current().is_string()) Fail("a string");
        value = Current().get<std::string>();
    }

private:
    const nlohmann::json& Current() const { return *stack_.back(); }
    std::string Where() const {
        std::string where;
        // Names are joined by dots, while element indices attach directly, so the parts "list",
        // "[2]" and "value" give list[2].value. For the root itself the result is empty.
        for (const std::string& p : path_) where += (p.empty() || p[0] == '[') ? p : (where.empty() ? p : "." + p);
        return where;
    }
    [[noreturn]] void Fail(const char* expected) const {
        throw RecordJsonError("member \"" + Where() + "\" is not " + expected);
    }
    std::vector<const nlohmann::json*> stack_;
    std::vector<std::string> path_;
};

// Lets a field list stand where a record is expected.
struct DescribedRecord {
    // Held by reference, so the function must outlive this object; in Write and Read below it is
    // the caller's argument.
    const RecordJson::Describe& describe;
    void Fields(RecordFields& fields) { describe(fields); }
};

}  // namespace

std::string RecordJson::FormatNumber(double value, bool singlePrecision) {
    std::string text =
        singlePrecision ? engine::NumberText::ToString(static_cast<float>(value)) : engine::NumberText::ToString(value);
    // A text with neither a point nor an exponent would read as an integer, so 1 becomes 1.0 while
    // 0.5 stays as it is. JsonWriter::Real passes only finite values here; an infinity's text must
    // not get the suffix.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

std::string RecordJson::Write(const Describe& fields) {
    JsonWriter writer;
    DescribedRecord record{fields};
    // Going through Value, not calling the function directly, is what supplies the outer braces.
    writer.Value(record);
    return std::move(writer.text);
}

bool RecordJson::Read(std::string_view json, const Describe& fields, std::string& error,
                      std::vector<std::string>* clamped) {
    // The last argument turns off the parser's exceptions; bad input comes back as a discarded
    // value, tested next.
    nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "the text is not valid JSON";
        return false;
    }
    try {
        JsonReader reader(root);
        DescribedRecord record{fields};
        reader.Value(record);
        // Lines are appended, so what the caller's list already held is kept. A failed read adds
        // none.
        if (clamped) clamped->insert(clamped->end(), reader.clamped.begin(), reader.clamped.end());
    } catch (const RecordJsonError& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace Veltrane
