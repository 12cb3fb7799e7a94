/*
 * Checks the save file's binary form in both directions: saves built in memory go through
 * NrbfWriter::Write and back through NrbfReader::Read, while hand-assembled byte streams go to the
 * reader alone. The Graph helper builds those streams, its chained calls appending fields in
 * stream order. ForeignLayout returns one valid stream, which one test reads and another damages
 * to see that Read returns false and leaves a message.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfRecord.h"
#include "game/core/save/NrbfWriter.h"

using namespace Veltrane;

namespace {

// The same shared entry goes into saveObjects and, through Append, into the list, so both hold
// identical pointers. Hashes run -7, 993, 1993 and so on, which covers a negative value. buildId
// stays unset so that its absence can be checked after reading.
GlobalSave SampleSave(int entries) {
    GlobalSave save;
    save.saveObjects.emplace();
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_shared<SavedDataContainer>();
        entry->hash = i * 1000 - 7;
        entry->json = "{\"value\":" + std::to_string(i) + "}";
        entry->SetRestored(true);
        save.saveObjects->push_back(entry);
        save.Append(entry);
    }
    save.gameTime = 12.5f;
    // The kind flag shares one 64-bit value with the time, so comparing the whole value after
    // reading also checks that the flag survived.
    save.lastExitTime = GlobalSave::kKindLocal | 638000000000000000;
    save.lastFlushTime = 3.0f;
    save.SetTime(4.0f);
    return save;
}

TEST(NrbfTest, WhatTheWriterWritesTheReaderReadsBack) {
    // Zero gives an array that is present but empty, which must not come back as a missing one;
    // 300 is more than a one-byte count could hold.
    for (int count : {0, 1, 3, 5, 300}) {
        const GlobalSave save = SampleSave(count);
        const std::vector<std::uint8_t> bytes = NrbfWriter::Write(save);
        GlobalSave back;
        std::string error;
        ASSERT_TRUE(NrbfReader::Read(bytes, back, error)) << count << ": " << error;
        ASSERT_TRUE(back.saveObjects.has_value());
        ASSERT_EQ(back.saveObjects->size(), static_cast<size_t>(count));
        ASSERT_EQ(back.saveObjectsList.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ((*back.saveObjects)[i]->hash, i * 1000 - 7);
            EXPECT_EQ((*back.saveObjects)[i]->json, (*save.saveObjects)[i]->json);
            EXPECT_TRUE((*back.saveObjects)[i]->Restored());
            // Written once, referenced from both: one object after reading too.
            EXPECT_EQ((*back.saveObjects)[i], back.saveObjectsList[i]);
        }
        EXPECT_FALSE(back.buildId.has_value());
        EXPECT_EQ(back.gameTime, 12.5f);
        EXPECT_EQ(back.lastExitTime, save.lastExitTime);
        EXPECT_EQ(back.lastFlushTime, 3.0f);
        EXPECT_EQ(back.Time(), 4.0f);
    }
}

TEST(NrbfTest, EachEntryAndItsTextAreWrittenOnce) {
    const std::vector<std::uint8_t> bytes = NrbfWriter::Write(SampleSave(3));
    const std::string text(bytes.begin(), bytes.end());
    const auto count = [&](const std::string& needle) {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    };
    // The entry is reachable from both the array and the list, so a writer that copied it per
    // reference would give 2 here.
    EXPECT_EQ(count("{\"value\":1}"), 1);
    // The entry class is named in its metadata, the two array types and the list's type.
    EXPECT_EQ(count("hash"), 1) << "later entries reuse the first one's metadata";
    EXPECT_EQ(bytes.front(), NrbfRecord::SerializedStreamHeader);
    EXPECT_EQ(bytes.back(), NrbfRecord::MessageEnd);
}

TEST(NrbfTest, NullJsonAndANullArrayRoundTrip) {
    GlobalSave save;
    auto entry = std::make_shared<SavedDataContainer>();
    entry->hash = 5;
    save.Append(entry);
    GlobalSave back;
    std::string error;
    ASSERT_TRUE(NrbfReader::Read(NrbfWriter::Write(save), back, error)) << error;
    EXPECT_FALSE(back.saveObjects.has_value());
    ASSERT_EQ(back.saveObjectsList.size(), 1u);
    EXPECT_FALSE(back.saveObjectsList[0]->json.has_value());
}

// Builds graphs the way other encoders may lay them out.
class Graph {
public:
    std::vector<std::uint8_t> bytes;
    Graph& B(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Graph& I(std::int32_t v) { return Raw(&v, 4); }
    Graph& L(std::int64_t v) { return Raw(&v, 8); }
    Graph& F(float v) { return Raw(&v, 4); }
    // The length prefix is a single byte, which in this format can hold lengths up to 127; a
    // longer text would need a multi-byte prefix.
    Graph& S(const std::string& s) {
        B(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }

private:
    // Copies the value in host byte order, which matches the format's little-endian numbers on a
    // little-endian machine.
    Graph& Raw(const void* p, size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
};

// Root members in another order, entries inline in the array, the library
// announced late, a text shared by reference and the list's items as an
// untyped object array.
std::vector<std::uint8_t> ForeignLayout() {
    Graph g;
    // The root id, 1, sits at byte offset 1, right after the record type; the refusal test
    // overwrites it there.
    g.B(0).I(1).I(-1).I(1).I(0);
    g.B(12).I(2).S("Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    g.B(5).I(1).S("Veltrane.GlobalSave").I(8);
    for (const char* m : {"levelId", "buildId", "saveObjectsList", "saveObjects", "gameTime", "lastExitTime",
                          "lastFlushTime", "<Time>k__BackingField"})
        g.S(m);
    g.B(0).B(1).B(2).B(4).B(0).B(0).B(0).B(0);
    g.B(8).S("Veltrane.SavedDataContainer[]").I(2).B(11).B(13).B(11).B(11).I(2);
    // Values follow in the order of the member names above. The list refers to object 4 and the
    // array to object 3, both defined further down, so the reader has to resolve references to
    // objects it has not met yet.
    g.I(0).B(6).I(9).S("build").B(9).I(4).B(9).I(3).F(1.0f).L(0).F(0.0f).F(0.0f);
    // saveObjects: entries written inline, the second reusing the first's metadata.
    g.B(7).I(3).B(0).I(1).I(3).B(4).S("Veltrane.SavedDataContainer").I(2);
    g.B(5).I(10).S("Veltrane.SavedDataContainer").I(3).S("hash").S("json").S("<Restored>k__BackingField");
    g.B(0).B(1).B(0).B(8).B(1).I(2);
    g.I(11).B(6).I(12).S("{\"value\":1}").B(1);
    g.B(1).I(13).I(10).I(22).B(9).I(12).B(0);  // same text, by reference
    g.B(10);  // a null slot
    // The list: items as an object array, with a run of nulls.
    g.B(4).I(4).S("System.Collections.Generic.List`1[[Veltrane.SavedDataContainer, Other]]").I(3);
    g.S("_items").S("_size").S("_version").B(5).B(0).B(0).B(8).B(8);
    g.B(9).I(5).I(2).I(7);
    // Six slots are declared: two references and a run of four nulls, 2 + 4 = 6. _size is 2, so
    // the nulls are spare capacity and the list must read back with two entries.
    g.B(16).I(5).I(6).B(9).I(10).B(9).I(13).B(13).B(4);
    g.B(11);
    return g.bytes;
}

TEST(NrbfTest, ReadsLayoutsOfOtherEncoders) {
    GlobalSave back;
    std::string error;
    ASSERT_TRUE(NrbfReader::Read(ForeignLayout(), back, error)) << error;
    EXPECT_EQ(back.buildId, "build");
    ASSERT_EQ(back.saveObjects->size(), 3u);
    EXPECT_EQ((*back.saveObjects)[0]->hash, 11);
    EXPECT_EQ((*back.saveObjects)[1]->hash, 22);
    EXPECT_EQ((*back.saveObjects)[1]->json, "{\"value\":1}");
    EXPECT_EQ((*back.saveObjects)[2], nullptr);
    ASSERT_EQ(back.saveObjectsList.size(), 2u);
    EXPECT_EQ(back.saveObjectsList[1], (*back.saveObjects)[1]);
    EXPECT_EQ(back.gameTime, 1.0f);
}

TEST(NrbfTest, HostileGraphsAreRefusedWithAMessage) {
    const std::vector<std::uint8_t> good = ForeignLayout();
    std::vector<std::vector<std::uint8_t>> cases;
    // Every truncation.
    for (size_t cut = 0; cut < good.size(); ++cut) cases.emplace_back(good.begin(), good.begin() + cut);
    // A huge member count, array length, string length and null run.
    const auto patched = [&](size_t at, std::vector<std::uint8_t> with) {
        std::vector<std::uint8_t> b = good;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    const auto find = [&](const std::string& s) {
        return static_cast<size_t>(std::search(good.begin(), good.end(), s.begin(), s.end()) - good.begin());
    };
    // The class name is 19 bytes long, so this lands on the member count after it and turns 8 into
    // 0x7FFFFFFF.
    cases.push_back(patched(find("Veltrane.GlobalSave") + 19, {0xFF, 0xFF, 0xFF, 0x7F}));
    // The first "build" is the start of the member name buildId, so its length byte 7 is replaced.
    // The high bit of 0xFF carries the length into the next byte, 'b' (0x62): 127 + 98 * 128 =
    // 12671, far past the end of the stream.
    cases.push_back(patched(find("build") - 1, {0xFF}));
    // Root named as an object that is a string.
    cases.push_back(patched(1, {9, 0, 0, 0}));
    // A root that is not there.
    cases.push_back(patched(1, {77, 0, 0, 0}));
    // Self-nested class records far beyond any sane depth.
    {
        Graph g;
        g.B(0).I(1).I(-1).I(1).I(0).B(12).I(2).S("L");
        g.B(5).I(1).S("Veltrane.GlobalSave").I(1).S("x").B(2).I(2);
        // Each record reuses the root's layout and is the value of the previous one's single
        // member, so a reader recursing without a limit would need 100000 nested calls.
        for (int i = 0; i < 100000; ++i) g.B(1).I(2 + i).I(1);
        cases.push_back(g.bytes);
    }
    // Arrays whose null runs claim billions of slots.
    {
        Graph g;
        g.B(0).I(1).I(-1).I(1).I(0);
        // Each array takes 14 bytes yet claims 0x7FFFFFFF slots, so memory must not be reserved on
        // the strength of the declared length.
        for (int i = 0; i < 8; ++i) g.B(16).I(10 + i).I(0x7FFFFFFF).B(14).I(0x7FFFFFFF);
        g.B(11);
        cases.push_back(g.bytes);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        GlobalSave back;
        std::string error;
        EXPECT_FALSE(NrbfReader::Read(cases[i], back, error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
}

}  // namespace
