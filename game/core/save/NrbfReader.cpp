/*
 * Turns the bytes of a .NET binary serialization stream into a GlobalSave in two passes. Parser
 * walks the records in file order and stores each object under its id; Mapper then starts from the
 * root id and picks out members by name, checking classes and types. Two passes are needed because
 * a reference may name an object that comes later in the stream. A format error in either pass is
 * thrown as NrbfError, which Read turns into false and a message. The caller's record is assigned
 * only after both passes succeed.
 */
#include "game/core/save/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfRecord.h"
#include "game/core/save/NrbfWriter.h"

namespace Veltrane {

namespace {

// Carries a failure up through the nested parsing calls to Read, which passes its text on to the
// caller.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A member or element value: null, a primitive, or a reference to an object
// of the table (inline objects are put in the table and referenced too).
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    // Tells which field holds the value: Single and Double use real, flags, integers and dates use
    // integer. For Char, Decimal and string primitives only the type is kept.
    std::uint8_t primitive = 0;
    std::int64_t integer = 0;
    double real = 0.0;
    // An id and not a pointer, since the object may not have been read yet; Mapper looks it up
    // after parsing.
    std::int32_t reference = 0;
};

// The layout of a class, given once in the stream and shared by all objects that refer back to it.
struct ClassInfo {
    std::string name;
    std::vector<std::string> members;
    // Empty for the record kinds that carry no member types.
    std::vector<std::uint8_t> binaryTypes;
    std::vector<std::uint8_t> primitiveTypes;  // per member; meaningful for primitives
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;

    // Names and values match by position. The result points into this object, or is null if the
    // class has no such member, which is not the same as a member holding null.
    const Value* Member(std::string_view name) const {
        for (size_t i = 0; i < info->members.size() && i < values.size(); ++i)
            if (info->members[i] == name) return &values[i];
        return nullptr;
    }
};

struct ArrayObject {
    std::vector<Value> elements;
};

struct StringObject {
    std::string text;
};

using TableObject = std::variant<ClassObject, ArrayObject, StringObject>;

}  // namespace

// Reads the stream into an id -> object table.
class NrbfReader::Parser {
public:
    // The bytes are viewed, not copied, so they must outlive the parser.
    explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, TableObject> objects;

    // Reads the header, then records until the end marker; bytes after the marker are not looked
    // at. A file that stops before it fails in Byte.
    void Parse() {
        if (Byte() != NrbfRecord::SerializedStreamHeader) Fail("it does not start with a stream header");
        // The root object need not exist yet, so this id is only resolved by Mapper.
        rootId = Int32();
        Int32();  // header id
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        for (;;) {
            const std::uint8_t type = Byte();
            if (type == NrbfRecord::MessageEnd) return;
            if (type == NrbfRecord::BinaryLibrary) {
                Library();
                continue;
            }
            if (!DefinesObject(type)) Fail("unexpected record at the top level");
            ObjectRecord(type, 0);
        }
    }

private:
    // ---- primitives ----
    [[noreturn]] void Fail(const std::string& what) const {
        throw NrbfError("at byte " + std::to_string(pos_) + ": " + what);
    }
    void Need(size_t n) const {
        // pos_ never passes the size, so this subtraction cannot wrap, whereas pos_ + n could for
        // a huge n.
        if (n > bytes_.size() - pos_) Fail("the file ends too early");
    }
    std::uint8_t Byte() {
        Need(1);
        return bytes_[pos_++];
    }
    // Copies the bytes because a value can start at an unaligned offset. They are taken in the
    // machine's own byte order, so the little-endian file needs a little-endian device.
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t Int32() { return Raw<std::int32_t>(); }
    std::int32_t Count(const char* what) {
        const std::int32_t n = Int32();
        if (n < 0) Fail(std::string("negative ") + what);
        return n;
    }
    // The length comes first, seven bits per byte with the low bits first, and a set top bit means
    // another byte follows. AC 02 gives 44 + (2 << 7) = 300. At most five bytes are accepted.
    std::string String() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("a string length is malformed");
            const std::uint8_t b = Byte();
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        // A fifth byte can set bit 31, which the format's signed length cannot hold. Need then
        // checks the length against the file before the string is allocated.
        if (length > 0x7FFFFFFFu) Fail("a string length is out of range");
        Need(length);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    // Reads one value whose type is already known. Types the save does not use are still read to
    // their full width, or the records after them would be misaligned.
    Value Primitive(std::uint8_t type) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = type;
        switch (type) {
        case NrbfRecord::Boolean:
            v.integer = Byte() != 0;
            break;
        case NrbfRecord::Byte:
            v.integer = Byte();
            break;
        case NrbfRecord::SByte:
            v.integer = static_cast<std::int8_t>(Byte());
            break;
        case NrbfRecord::Int16:
            v.integer = Raw<std::int16_t>();
            break;
        case NrbfRecord::UInt16:
            v.integer = Raw<std::uint16_t>();
            break;
        case NrbfRecord::Int32:
            v.integer = Raw<std::int32_t>();
            break;
        case NrbfRecord::UInt32:
            v.integer = Raw<std::uint32_t>();
            break;
        case NrbfRecord::Int64:
        case NrbfRecord::TimeSpan:
        case NrbfRecord::DateTime:
            v.integer = Raw<std::int64_t>();
            break;
        case NrbfRecord::UInt64:
            // Keeps the bit pattern, so values above the signed maximum appear negative.
            v.integer = static_cast<std::int64_t>(Raw<std::uint64_t>());
            break;
        case NrbfRecord::Single:
            v.real = Raw<float>();
            break;
        case NrbfRecord::Double:
            v.real = Raw<double>();
            break;
        case NrbfRecord::Char: {
            const std::uint8_t lead = Byte();
            // A character is stored as UTF-8, so its first byte tells how many more to skip; for
            // E2 these are two. The character itself is not kept.
            const int extra = lead < 0x80 ? 0
                : (lead >> 5) == 0x6      ? 1
                : (lead >> 4) == 0xE      ? 2
                : (lead >> 3) == 0x1E     ? 3
                                          : -1;
            if (extra < 0) Fail("a character is malformed");
            Need(static_cast<size_t>(extra));
            pos_ += static_cast<size_t>(extra);
            break;
        }
        // A decimal is stored as text with a length in front, like a string.
        case NrbfRecord::Decimal:
        case NrbfRecord::PrimitiveString:
            String();
            break;
        case NrbfRecord::Null:
            v.kind = Value::Kind::Null;
            break;
        default:
            Fail("unknown primitive type " + std::to_string(type));
        }
        return v;
    }

    // ---- records ----
    static bool DefinesObject(std::uint8_t type) {
        // The kinds that ObjectRecord can read; both lists must change together. Nulls, references
        // and libraries are left out because the callers handle them.
        switch (type) {
        case NrbfRecord::ClassWithId:
        case NrbfRecord::SystemClassWithMembers:
        case NrbfRecord::ClassWithMembers:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
        case NrbfRecord::BinaryObjectString:
        case NrbfRecord::BinaryArray:
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString:
            return true;
        default:
            return false;
        }
    }

    void Library() {
        const std::int32_t id = Int32();
        String();  // the name is not trusted for anything
        // A library must be declared before the first class that names it, since CheckLibrary
        // looks only at the ids read so far.
        if (!libraries_.insert(id).second) Fail("a library id is used twice");
    }
    void CheckLibrary(std::int32_t id) const {
        if (!libraries_.contains(id)) Fail("a class names an unknown library");
    }

    void Define(std::int32_t id, TableObject object) {
        // Objects are stored once their contents are read, so nested ones come before their
        // parent. Cycles are no problem, since a member holds only an id.
        if (!objects.emplace(id, std::move(object)).second) Fail("object id " + std::to_string(id) + " is used twice");
    }

    void Enter(int depth) const {
        // Nested objects are read by recursion, and the limit keeps a deeply nested file from
        // using up the stack.
        if (depth > kMaxDepth) Fail("objects are nested too deeply");
    }

    // One object-defining record whose type byte was read; returns its id.
    std::int32_t ObjectRecord(std::uint8_t type, int depth) {
        Enter(depth);
        switch (type) {
        case NrbfRecord::BinaryObjectString: {
            // The id is read in its own statement because it precedes the text in the file and the
            // evaluation order of call arguments is not fixed.
            const std::int32_t id = Int32();
            Define(id, StringObject{String()});
            return id;
        }
        case NrbfRecord::ClassWithId: {
            const std::int32_t id = Int32();
            // The id of an earlier object that spelled out the same class; its layout is reused
            // and only the values follow.
            const std::int32_t metadataId = Int32();
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end()) Fail("a class refers to metadata that was not given");
            // Nested classes may add to metadata_ while this reference is in use; an unordered_map
            // keeps its elements in place when it grows.
            return ClassValues(id, it->second, depth);
        }
        case NrbfRecord::SystemClassWithMembers:
        case NrbfRecord::ClassWithMembers:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
            return ClassRecord(type, depth);
        case NrbfRecord::BinaryArray:
            return BinaryArrayRecord(depth);
        case NrbfRecord::ArraySinglePrimitive: {
            const std::int32_t id = Int32();
            const std::int32_t length = Count("array length");
            const std::uint8_t primitive = Byte();
            return PrimitiveElements(id, static_cast<size_t>(length), primitive);
        }
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString: {
            const std::int32_t id = Int32();
            const std::int32_t length = Count("array length");
            return RecordElements(id, static_cast<size_t>(length), depth);
        }
        default:
            Fail("unexpected record type " + std::to_string(type));
        }
    }

    // Reads a class that spells out its layout: id, name, member names, types if the record has
    // them, library id if it has one, then the values.
    std::int32_t ClassRecord(std::uint8_t type, int depth) {
        auto info = std::make_shared<ClassInfo>();
        const std::int32_t id = Int32();
        info->name = String();
        const std::int32_t count = Count("member count");
        // Each member name takes at least one byte.
        Need(static_cast<size_t>(count));
        info->members.reserve(static_cast<size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) info->members.push_back(String());
        const bool typed =
            type == NrbfRecord::SystemClassWithMembersAndTypes || type == NrbfRecord::ClassWithMembersAndTypes;
        if (typed) {
            Need(static_cast<size_t>(count));
            // All the type bytes come first and the extra information follows as a second block,
            // so the two loops cannot be merged.
            for (std::int32_t i = 0; i < count; ++i) info->binaryTypes.push_back(Byte());
            info->primitiveTypes.assign(static_cast<size_t>(count), 0);
            for (std::int32_t i = 0; i < count; ++i) info->primitiveTypes[i] = AdditionalInfo(info->binaryTypes[i]);
        }
        // System classes carry no library id; reading one here would swallow the first bytes of
        // the values.
        if (type == NrbfRecord::ClassWithMembers || type == NrbfRecord::ClassWithMembersAndTypes) CheckLibrary(Int32());
        // Registered before the values are read, because a nested object of the same class may
        // already refer to this layout.
        if (!metadata_.emplace(id, info).second) Fail("object id " + std::to_string(id) + " is used twice");
        return ClassValues(id, info, depth);
    }

    // Reads the extra type information of one member type; returns the
    // primitive type where there is one.
    std::uint8_t AdditionalInfo(std::uint8_t binaryType) {
        switch (binaryType) {
        case NrbfRecord::Primitive:
        case NrbfRecord::PrimitiveArray: {
            const std::uint8_t p = Byte();
            if (p == 0 || p == 4 || p > NrbfRecord::PrimitiveString) Fail("unknown primitive type");
            return p;
        }
        case NrbfRecord::SystemClass:
            // The declared class name is read only to move past it; Mapper checks the class of the
            // object actually found.
            String();
            return 0;
        case NrbfRecord::Class:
            String();
            CheckLibrary(Int32());
            return 0;
        case NrbfRecord::String:
        case NrbfRecord::Object:
        case NrbfRecord::ObjectArray:
        case NrbfRecord::StringArray:
            return 0;
        default:
            Fail("unknown member type " + std::to_string(binaryType));
        }
    }

    std::int32_t ClassValues(std::int32_t id, const std::shared_ptr<const ClassInfo>& info, int depth) {
        ClassObject object{info, {}};
        object.values.reserve(info->members.size());
        for (size_t i = 0; i < info->members.size(); ++i) {
            // A member declared primitive is stored as bare bytes without a record type. When the
            // layout has no types, each member is read as a record.
            const bool primitive = !info->binaryTypes.empty() && info->binaryTypes[i] == NrbfRecord::Primitive;
            object.values.push_back(primitive ? Primitive(info->primitiveTypes[i]) : MemberRecord(depth + 1));
        }
        Define(id, std::move(object));
        return id;
    }

    // A value that stands as a record of its own (a member without a
    // primitive type, or an element of a non-primitive array).
    Value MemberRecord(int depth) {
        // Library records may stand in front of a value, so the loop goes on until the value
        // itself is read.
        for (;;) {
            const std::uint8_t type = Byte();
            Value v;
            switch (type) {
            case NrbfRecord::BinaryLibrary:
                Library();
                continue;
            case NrbfRecord::ObjectNull:
                return v;
            case NrbfRecord::MemberReference:
                v.kind = Value::Kind::Reference;
                v.reference = Int32();
                return v;
            case NrbfRecord::MemberPrimitiveTyped:
                // A primitive in a member not declared as one brings its own type byte.
                return Primitive(Byte());
            default:
                // Runs of nulls are refused here, since they make sense only inside an array,
                // where RecordElements takes them.
                if (!DefinesObject(type)) Fail("unexpected record type " + std::to_string(type) + " in a value");
                v.kind = Value::Kind::Reference;
                // The inline object goes into the table under its own id, so Mapper treats it just
                // like a reference.
                v.reference = ObjectRecord(type, depth);
                return v;
            }
        }
    }

    void Budget(size_t elements) {
        // The limit is for all arrays of the file together. File size alone is no bound, because a
        // five-byte run of nulls can stand for millions of elements. elementsSeen_ never exceeds
        // the limit, so the subtraction cannot wrap.
        if (elements > kMaxElements || elements > kMaxElements - elementsSeen_) Fail("arrays are too large");
        elementsSeen_ += elements;
    }

    std::int32_t BinaryArrayRecord(int depth) {
        const std::int32_t id = Int32();
        const std::uint8_t arrayType = Byte();
        if (arrayType > NrbfRecord::RectangularOffsetArray) Fail("unknown array kind");
        const std::int32_t rank = Int32();
        if (rank < 1 || rank > 32) Fail("array rank out of range");
        size_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const auto length = static_cast<size_t>(Count("array length"));
            // Tested by division before multiplying, so the product cannot overflow. Lengths 3 and
            // 4 give 12 elements; a zero length makes the total 0.
            if (length != 0 && total > kMaxElements / length) Fail("arrays are too large");
            total *= length;
        }
        // This relies on the kinds with offsets having the highest values. The bounds are read and
        // dropped, and the elements are kept as one flat list.
        if (arrayType >= NrbfRecord::SingleOffsetArray)
            for (std::int32_t i = 0; i < rank; ++i) Int32();  // lower bounds
        const std::uint8_t elementType = Byte();
        const std::uint8_t primitive = AdditionalInfo(elementType);
        if (elementType == NrbfRecord::Primitive) return PrimitiveElements(id, total, primitive);
        return RecordElements(id, total, depth);
    }

    // The elements follow one another as bare values, with the type given once for the whole
    // array.
    std::int32_t PrimitiveElements(std::int32_t id, size_t length, std::uint8_t primitive) {
        Budget(length);
        // Every primitive takes at least one byte, so the file must hold them.
        Need(length);
        ArrayObject array;
        array.elements.reserve(length);
        for (size_t i = 0; i < length; ++i) array.elements.push_back(Primitive(primitive));
        Define(id, std::move(array));
        return id;
    }

    std::int32_t RecordElements(std::int32_t id, size_t length, int depth) {
        Budget(length);
        ArrayObject array;
        while (array.elements.size() < length) {
            // Looks at the type without consuming it, since MemberRecord reads it again. At the
            // end of the file 0xFF matches no run, and MemberRecord then reports the early end.
            const std::uint8_t type = bytes_.size() > pos_ ? bytes_[pos_] : 0xFF;
            if (type == NrbfRecord::ObjectNullMultiple256 || type == NrbfRecord::ObjectNullMultiple) {
                ++pos_;
                const size_t run =
                    type == NrbfRecord::ObjectNullMultiple256 ? Byte() : static_cast<size_t>(Count("null run"));
                // Checked before resizing: with 10 slots and 7 filled, a run of 3 fits and one of
                // 4 fails. A run of 0 adds nothing but still uses up bytes, so the loop cannot
                // stall.
                if (run > length - array.elements.size()) Fail("a run of nulls overflows its array");
                // New elements are default values, whose kind is null.
                array.elements.resize(array.elements.size() + run);
                continue;
            }
            // Each element read here takes at least one byte, so the bytes left cap the
            // reservation however long the array claims to be.
            if (array.elements.capacity() == 0) array.elements.reserve(std::min(length, bytes_.size() - pos_));
            array.elements.push_back(MemberRecord(depth + 1));
        }
        Define(id, std::move(array));
        return id;
    }

    std::span<const std::uint8_t> bytes_;
    // The next byte to read; each advance follows a bounds check, so it is at most the size of the
    // input.
    size_t pos_ = 0;
    size_t elementsSeen_ = 0;
    // Layouts by the id of the object that gave them. They are apart from objects because a layout
    // is needed before its object is complete.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
    std::unordered_set<std::int32_t> libraries_;
};

// Maps the table onto our two record classes, checking every type.
class NrbfReader::Mapper {
public:
    // Keeps a reference, so the parser must outlive the mapper, and Parse must have finished
    // before Map is called.
    explicit Mapper(const Parser& parser) : parser_(parser) {}

    // Fields are filled one by one, so a failure leaves the target half written; Read therefore
    // passes a local record.
    void Map(GlobalSave& out) {
        const ClassObject& root = Class(Root(), NrbfWriter::kRootClass);
        out.buildId = OptionalText(Required(root, "buildId"));
        out.levelId = Int32(Required(root, "levelId"));
        out.saveObjects = EntryArray(Required(root, "saveObjects"));
        // Looked up without Required, so a file with no list is accepted and gives an empty one.
        // GlobalSave::Init rebuilds the list from the array.
        out.saveObjectsList = EntryList(root.Member("saveObjectsList"));
        out.gameTime = Single(Required(root, "gameTime"));
        out.lastExitTime = DateTime(Required(root, "lastExitTime"));
        out.lastFlushTime = Single(Required(root, "lastFlushTime"));
        out.SetTime(Single(Required(root, NrbfWriter::kTimeMember)));
        out.listCapacity = static_cast<std::int32_t>(out.saveObjectsList.size());
    }

private:
    [[noreturn]] static void Fail(const std::string& what) { throw NrbfError(what); }

    Value Root() const {
        // Wraps the root id as a reference so that it gets the same checks as a member.
        Value v;
        v.kind = Value::Kind::Reference;
        v.reference = parser_.rootId;
        return v;
    }

    // Null for anything but a reference. An id with no object fails here, since Parser does not
    // check that references lead anywhere.
    const TableObject* Find(const Value& v) const {
        if (v.kind != Value::Kind::Reference) return nullptr;
        auto it = parser_.objects.find(v.reference);
        if (it == parser_.objects.end())
            Fail("a reference names object " + std::to_string(v.reference) + ", which is missing");
        return &it->second;
    }

    const ClassObject& Class(const Value& v, std::string_view expected) const {
        const TableObject* object = Find(v);
        const ClassObject* c = object ? std::get_if<ClassObject>(object) : nullptr;
        if (c == nullptr) Fail("expected an object of class " + std::string(expected));
        if (c->info->name != expected)
            Fail("found class " + c->info->name + " where " + std::string(expected) + " belongs");
        return *c;
    }

    static const Value& Required(const ClassObject& object, std::string_view member) {
        const Value* v = object.Member(member);
        // A missing member is an error, while one that holds null is returned and left to the
        // caller to accept or refuse.
        if (v == nullptr) Fail(object.info->name + " has no member " + std::string(member));
        return *v;
    }

    std::optional<std::string> OptionalText(const Value& v) const {
        if (v.kind == Value::Kind::Null) return std::nullopt;
        const TableObject* object = Find(v);
        const StringObject* s = object ? std::get_if<StringObject>(object) : nullptr;
        if (s == nullptr) Fail("expected a string");
        return s->text;
    }

    static std::int32_t Int32(const Value& v) {
        // The stored type must match exactly; even a 16-bit integer, which would fit, is refused.
        if (v.kind != Value::Kind::Primitive || v.primitive != NrbfRecord::Int32) Fail("expected a 32-bit integer");
        return static_cast<std::int32_t>(v.integer);
    }
    static bool Boolean(const Value& v) {
        if (v.kind != Value::Kind::Primitive || v.primitive != NrbfRecord::Boolean) Fail("expected a flag");
        return v.integer != 0;
    }
    static float Single(const Value& v) {
        if (v.kind != Value::Kind::Primitive || v.primitive != NrbfRecord::Single) Fail("expected a single");
        // The value was widened from a float when read, so narrowing it loses nothing.
        return static_cast<float>(v.real);
    }
    static std::int64_t DateTime(const Value& v) {
        if (v.kind != Value::Kind::Primitive || v.primitive != NrbfRecord::DateTime) Fail("expected a date and time");
        // The mask takes the kind bits off for the range check only; the value is returned with
        // them.
        if ((v.integer & GlobalSave::kTicksMask) > GlobalSave::kMaxTicks) Fail("a date and time is out of range");
        return v.integer;
    }

    const ArrayObject* Array(const Value& v) const {
        // Null is passed on as no array, so the caller decides what it means; a value of another
        // type fails.
        if (v.kind == Value::Kind::Null) return nullptr;
        const TableObject* object = Find(v);
        const ArrayObject* a = object ? std::get_if<ArrayObject>(object) : nullptr;
        if (a == nullptr) Fail("expected an array");
        return a;
    }

    std::optional<std::vector<GlobalSave::Entry>> EntryArray(const Value& v) {
        const ArrayObject* array = Array(v);
        if (array == nullptr) return std::nullopt;
        return Entries(*array, array->elements.size());
    }

    std::vector<GlobalSave::Entry> EntryList(const Value* v) {
        if (v == nullptr || v->kind == Value::Kind::Null) return {};
        const TableObject* object = Find(*v);
        const ClassObject* list = object ? std::get_if<ClassObject>(object) : nullptr;
        // The comma after the entry class ends its name, so a list of a class whose name merely
        // begins the same way does not pass.
        if (list == nullptr ||
            !list->info->name.starts_with("System.Collections.Generic.List`1[[" + std::string(NrbfWriter::kEntryClass) +
                                          ","))
            Fail("saveObjectsList is not a list of entries");
        const ArrayObject* items = Array(Required(*list, "_items"));
        const std::int32_t size = Int32(Required(*list, "_size"));
        // The item array may have spare slots at the end: 4 slots and a size of 3 give three
        // entries. No item array is allowed only with a size of 0.
        if (size < 0 || (items == nullptr ? size != 0 : static_cast<size_t>(size) > items->elements.size()))
            Fail("the list's size does not fit its items");
        return items == nullptr ? std::vector<GlobalSave::Entry>{} : Entries(*items, static_cast<size_t>(size));
    }

    std::vector<GlobalSave::Entry> Entries(const ArrayObject& array, size_t count) {
        std::vector<GlobalSave::Entry> entries;
        for (size_t i = 0; i < count; ++i) {
            const Value& element = array.elements[i];
            // Null slots are kept so that positions match the file; GlobalSave::Init drops them
            // from the working list.
            entries.push_back(element.kind == Value::Kind::Null ? nullptr : Entry(element));
        }
        return entries;
    }

    // One object per id, so the array and the list share their entries.
    GlobalSave::Entry Entry(const Value& v) {
        if (v.kind != Value::Kind::Reference) Fail("expected an entry");
        // The second mention of an id returns the entry already made, so a change made through the
        // list also shows in the array.
        if (auto it = entries_.find(v.reference); it != entries_.end()) return it->second;
        const ClassObject& object = Class(v, NrbfWriter::kEntryClass);
        auto entry = std::make_shared<SavedDataContainer>();
        entry->hash = Int32(Required(object, "hash"));
        entry->json = OptionalText(Required(object, "json"));
        entry->SetRestored(Boolean(Required(object, NrbfWriter::kRestoredMember)));
        entries_.emplace(v.reference, entry);
        return entry;
    }

    const Parser& parser_;
    // Entries made so far, by object id.
    std::map<std::int32_t, GlobalSave::Entry> entries_;
};

bool NrbfReader::Read(std::span<const std::uint8_t> bytes, GlobalSave& out, std::string& error) {
    try {
        Parser parser(bytes);
        parser.Parse();
        // Filled apart from out, so a failure leaves the caller's record as it was.
        GlobalSave save;
        Mapper(parser).Map(save);
        out = std::move(save);
        return true;
    } catch (const NrbfError& e) {
        error = e.what();
    } catch (const std::bad_alloc&) {
        error = "the file asks for more memory than it can hold";
    }
    return false;
}

}  // namespace Veltrane
