// libFuzzer target: the save-file reader on arbitrary bytes. Whatever it
// accepts must survive a write and a second read unchanged in shape.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "game/core/save/GlobalSave.h"
#include "game/core/save/NrbfReader.h"
#include "game/core/save/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Veltrane::GlobalSave save;
    std::string error;
    if (!Veltrane::NrbfReader::Read(std::span<const std::uint8_t>(data, size), save, error)) return 0;
    const std::vector<std::uint8_t> again = Veltrane::NrbfWriter::Write(save);
    Veltrane::GlobalSave back;
    if (!Veltrane::NrbfReader::Read(again, back, error)) std::abort();
    if (back.saveObjectsList.size() != save.saveObjectsList.size()) std::abort();
    if (back.saveObjects.has_value() != save.saveObjects.has_value()) std::abort();
    return 0;
}
