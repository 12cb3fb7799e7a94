/*
 * Turns a GlobalSave into a byte vector holding one object graph. Write first hands out the object
 * ids, then emits the records in a single pass through Output, which appends to one buffer, so a
 * reference can name an object that comes later in the bytes. The order of the calls is the format
 * itself: within a class record the member names, type codes, extra type details and values have
 * to list the members in the same order.
 */
#include "game/core/save/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfRecord.h"

namespace Veltrane {

namespace {
// Write gives the root id 1 and then skips one number for the library, so this constant and that
// skip have to agree.
constexpr std::int32_t kLibraryId = 2;
}

// The type argument carries its own library name, whose commas would look like further arguments
// without the inner pair of brackets.
std::string NrbfWriter::ListClassName() {
    return "System.Collections.Generic.List`1[[" + std::string(kEntryClass) + ", " + std::string(kLibraryName) + "]]";
}

// Little-endian primitives and length-prefixed strings.
class NrbfWriter::Output {
public:
    std::vector<std::uint8_t> bytes;

    void Byte(std::uint8_t v) { bytes.push_back(v); }
    void Int32(std::int32_t v) { Raw(&v, 4); }
    void Int64(std::int64_t v) { Raw(&v, 8); }
    void Single(float v) { Raw(&v, 4); }
    void String(std::string_view text) {
        // 7 bits of the length per byte, low bits first.
        auto length = static_cast<std::uint32_t>(text.size());
        // The body runs at least once, so an empty string still gets its single zero length byte.
        // A length of 300 gives 0xAC (its low seven bits, 0x2C, with the high bit set) and then
        // 0x02.
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            Byte(length != 0 ? (b | 0x80) : b);
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void Reference(std::int32_t id) {
        Byte(NrbfRecord::MemberReference);
        Int32(id);
    }
    void Null() { Byte(NrbfRecord::ObjectNull); }
    // Picks the shortest record: one byte for a single null, two bytes for 2 to 255, five bytes
    // from 256 up. A count of zero or less writes nothing, so a list without spare capacity needs
    // no test in the caller.
    void NullRun(std::int32_t count) {
        if (count <= 0) return;
        if (count == 1) {
            Null();
        } else if (count < 256) {
            Byte(NrbfRecord::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else {
            Byte(NrbfRecord::ObjectNullMultiple);
            Int32(count);
        }
    }
    void ObjectString(std::int32_t id, std::string_view text) {
        Byte(NrbfRecord::BinaryObjectString);
        Int32(id);
        String(text);
    }
    // Exactly `length` elements have to follow, counting a null run as that many, because nothing
    // in the stream marks the array's end.
    void EntryArrayHeader(std::int32_t id, std::int32_t length) {
        Byte(NrbfRecord::BinaryArray);
        Int32(id);
        Byte(NrbfRecord::SingleArray);
        Int32(1);  // rank
        Int32(length);
        Byte(NrbfRecord::Class);
        String(kEntryClass);
        Int32(kLibraryId);
    }

private:
    static_assert(std::endian::native == std::endian::little, "the writer assumes a little-endian machine");
    // Copies the value's bytes as they lie in memory, which is the format's order only because of
    // the assertion above.
    void Raw(const void* p, size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

std::vector<std::uint8_t> NrbfWriter::Write(const GlobalSave& save) {
    Output out;
    // With saveObjects present the ids are root 1, library 2, array 3, list 4, items 5 and entries
    // from 6; without it the list is 3, the items 4 and the entries start at 5. The 0 in arrayId
    // is never written, since each use is guarded by the same test.
    std::int32_t nextId = 1;
    const std::int32_t rootId = nextId++;
    nextId++;  // the library's id
    const std::int32_t arrayId = save.saveObjects ? nextId++ : 0;
    const std::int32_t listId = nextId++;
    const std::int32_t itemsId = nextId++;

    // Every entry object once, in the order the array and then the list hold them.
    std::vector<const SavedDataContainer*> entries;
    // Keyed by address, not by hash or content, so an object held by both lists gets one id and
    // stays one object in the graph.
    std::map<const SavedDataContainer*, std::int32_t> entryIds;
    const auto enlist = [&](const std::vector<GlobalSave::Entry>& list) {
        for (const GlobalSave::Entry& e : list)
            if (e && entryIds.emplace(e.get(), nextId).second) {
                // Reached only when emplace inserted a new key; a repeated pointer uses up no id
                // and is not queued twice.
                ++nextId;
                entries.push_back(e.get());
            }
    };
    if (save.saveObjects) enlist(*save.saveObjects);
    enlist(save.saveObjectsList);
    const auto referenceOrNull = [&](const GlobalSave::Entry& e) {
        if (e)
            out.Reference(entryIds[e.get()]);
        else
            out.Null();
    };

    out.Byte(NrbfRecord::SerializedStreamHeader);
    // After the root id come the header id and the format's major and minor version, 1 and 0.
    out.Int32(rootId);
    out.Int32(-1);
    out.Int32(1);
    out.Int32(0);

    out.Byte(NrbfRecord::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kLibraryName);

    out.Byte(NrbfRecord::ClassWithMembersAndTypes);
    out.Int32(rootId);
    out.String(kRootClass);
    out.Int32(8);
    for (std::string_view name :
         {std::string_view("buildId"), std::string_view("levelId"), std::string_view("saveObjects"),
          std::string_view("saveObjectsList"), std::string_view("gameTime"), std::string_view("lastExitTime"),
          std::string_view("lastFlushTime"), kTimeMember})
        out.String(name);
    for (std::uint8_t type :
         {NrbfRecord::String, NrbfRecord::Primitive, NrbfRecord::Class, NrbfRecord::SystemClass, NrbfRecord::Primitive,
          NrbfRecord::Primitive, NrbfRecord::Primitive, NrbfRecord::Primitive})
        out.Byte(type);
    // Extra details follow only for the type codes that need them: the string member has none, a
    // primitive names its kind, a class gives name and library, and a system class gives its name
    // alone.
    out.Byte(NrbfRecord::Int32);
    out.String(kEntryArrayClass);
    out.Int32(kLibraryId);
    out.String(ListClassName());
    out.Byte(NrbfRecord::Single);
    out.Byte(NrbfRecord::DateTime);
    out.Byte(NrbfRecord::Single);
    out.Byte(NrbfRecord::Single);
    out.Int32(kLibraryId);

    // The string is written in place. Its id only has to be unused, so it can be drawn now that
    // the entry ids are fixed.
    if (save.buildId) {
        out.ObjectString(nextId++, *save.buildId);
    } else {
        out.Null();
    }
    out.Int32(save.levelId);
    if (save.saveObjects)
        out.Reference(arrayId);
    else
        out.Null();
    out.Reference(listId);
    out.Single(save.gameTime);
    // Written whole, without kTicksMask, so the bits above the ticks are kept in the file.
    out.Int64(save.lastExitTime);
    out.Single(save.lastFlushTime);
    out.Single(save.Time());

    if (save.saveObjects) {
        out.EntryArrayHeader(arrayId, static_cast<std::int32_t>(save.saveObjects->size()));
        for (const GlobalSave::Entry& e : *save.saveObjects) referenceOrNull(e);
    }

    const auto size = static_cast<std::int32_t>(save.saveObjectsList.size());
    // A system class record carries no library id after its type details, unlike the root's, so
    // the values start right after the two Int32 codes.
    out.Byte(NrbfRecord::SystemClassWithMembersAndTypes);
    out.Int32(listId);
    out.String(ListClassName());
    out.Int32(3);
    out.String("_items");
    out.String("_size");
    out.String("_version");
    out.Byte(NrbfRecord::Class);
    out.Byte(NrbfRecord::Primitive);
    out.Byte(NrbfRecord::Primitive);
    out.String(kEntryArrayClass);
    out.Int32(kLibraryId);
    out.Byte(NrbfRecord::Int32);
    out.Byte(NrbfRecord::Int32);
    out.Reference(itemsId);
    out.Int32(size);
    out.Int32(save.listVersion);

    // The list's backing array keeps its spare capacity, written as a run of nulls.
    const std::int32_t capacity = std::max(save.listCapacity, size);
    // With five entries and a capacity of eight, the header says 8, five elements follow and a run
    // of three nulls fills the rest. Taking the larger number keeps the run from going negative
    // when listCapacity is below the entry count.
    out.EntryArrayHeader(itemsId, capacity);
    for (const GlobalSave::Entry& e : save.saveObjectsList) referenceOrNull(e);
    out.NullRun(capacity - size);

    std::int32_t metadataId = 0;
    for (const SavedDataContainer* entry : entries) {
        const std::int32_t id = entryIds[entry];
        // Zero can mean "none yet" because entry ids start at 5 or later. The first entry spells
        // out the class, and the later ones only point to that entry's id.
        if (metadataId == 0) {
            metadataId = id;
            out.Byte(NrbfRecord::ClassWithMembersAndTypes);
            out.Int32(id);
            out.String(kEntryClass);
            out.Int32(3);
            out.String("hash");
            out.String("json");
            out.String(kRestoredMember);
            out.Byte(NrbfRecord::Primitive);
            out.Byte(NrbfRecord::String);
            out.Byte(NrbfRecord::Primitive);
            out.Byte(NrbfRecord::Int32);
            out.Byte(NrbfRecord::Boolean);
            out.Int32(kLibraryId);
        } else {
            out.Byte(NrbfRecord::ClassWithId);
            out.Int32(id);
            out.Int32(metadataId);
        }
        out.Int32(entry->hash);
        // A missing text becomes a null record, which stays distinct from an empty string.
        if (entry->json)
            out.ObjectString(nextId++, *entry->json);
        else
            out.Null();
        out.Byte(entry->Restored() ? 1 : 0);
    }

    out.Byte(NrbfRecord::MessageEnd);
    // A member of a local object is not moved implicitly, so without the move the whole buffer
    // would be copied.
    return std::move(out.bytes);
}

}  // namespace Veltrane
