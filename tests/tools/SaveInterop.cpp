// The game's side of the save-file interop check: writes a known root record
// with our writer, and reads the one the runtime's formatter wrote.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfWriter.h"

using Veltrane::GlobalSave;

namespace {

// Run as a small command-line tool, this code checks the save format in both directions, one per
// run. "write" builds a fixed save and stores the writer's bytes, while "read" parses a given file
// and compares it with values fixed here. Those values must match whatever produced the file, so a
// change on one side needs the same change on the other. Mismatches are counted in this variable,
// which decides the exit code of a read.
int failures = 0;

// It counts and carries on instead of stopping, so one run can list several mismatches.
void Expect(bool ok, const std::string& what) {
    if (!ok) {
        std::cerr << "MISMATCH: " << what << "\n";
        ++failures;
    }
}

// A null json leaves the container's json as it was constructed, which gives the written save an
// entry without text.
GlobalSave::Entry MakeEntry(std::int32_t hash, const char* json, bool restored) {
    auto entry = std::make_shared<Veltrane::SavedDataContainer>();
    entry->hash = hash;
    if (json != nullptr) entry->json = json;
    entry->SetRestored(restored);
    return entry;
}

int WriteKnownSave(const char* path) {
    GlobalSave save;
    save.saveObjects.emplace();
    for (auto e : {MakeEntry(1099313834, "{\"value\":3}", true), MakeEntry(-1172237503, "{\"amount\":12}", false),
                   MakeEntry(371857150, nullptr, true)}) {
        // The same pointer goes into the array and the list, so the writer meets one object by two
        // routes, not two equal copies.
        save.saveObjects->push_back(e);
        save.Append(e);
    }
    save.gameTime = 12.5f;
    save.lastExitTime = GlobalSave::kKindLocal | 638000000000000000;
    save.lastFlushTime = 3.0f;
    save.SetTime(4.0f);
    const std::vector<std::uint8_t> bytes = Veltrane::NrbfWriter::Write(save);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}

int ReadRuntimeSave(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GlobalSave save;
    std::string error;
    if (!Veltrane::NrbfReader::Read(bytes, save, error)) {
        std::cerr << "our reader refused the runtime's file: " << error << "\n";
        return 1;
    }
    Expect(save.buildId == "mono", "buildId");
    Expect(save.levelId == 7, "levelId");
    Expect(save.saveObjects && save.saveObjects->size() == 4, "four array slots");
    Expect(save.saveObjectsList.size() == 3, "three list entries");
    // The checks below index array slots 0 to 3 and list entries 0 to 2, so a wrong size must end
    // the run here.
    if (failures) return 1;
    const auto& array = *save.saveObjects;
    const auto entry = [&](size_t i, std::int32_t hash, const char* json, bool restored) {
        // Testing the slot first turns a null entry into a reported mismatch instead of a crash.
        Expect(array[i] && array[i]->hash == hash, "hash " + std::to_string(i));
        Expect(array[i] && array[i]->json == std::string(json), "json " + std::to_string(i));
        Expect(array[i] && array[i]->Restored() == restored, "Restored " + std::to_string(i));
        // This compares pointers: two separate objects with equal contents would fail.
        Expect(array[i] == save.saveObjectsList[i], "shared entry " + std::to_string(i));
    };
    entry(0, 5, "{\"value\":0.5}", true);
    entry(1, -6, "{\"value\":0.5}", false);
    entry(2, 7, "{\"saveCost\":[{\"currency\":1,\"amount\":2}]}", false);
    Expect(array[3] == nullptr, "empty slot");
    // Exact comparison works for these floats because 1.25, 2.5 and 3.5 have exact binary forms.
    Expect(save.gameTime == 1.25f, "gameTime");
    Expect(save.lastExitTime == (GlobalSave::kKindLocal | 638000000000000000), "lastExitTime");
    Expect(save.lastFlushTime == 2.5f, "lastFlushTime");
    Expect(save.Time() == 3.5f, "Time");
    if (failures == 0) std::cout << "game: the runtime's file reads back member for member\n";
    return failures == 0 ? 0 : 1;
}

}  // namespace

// Exit code 0 means success, 1 a failed write or read, and 2 wrong arguments.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) return WriteKnownSave(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) return ReadRuntimeSave(argv[2]);
    std::cerr << "usage: save_interop write|read <file>\n";
    return 2;
}
