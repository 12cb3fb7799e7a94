#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Veltrane {

class GlobalSave;

// Writes the root record as one MS-NRBF object graph: header, the library
// record, the root `Veltrane.GlobalSave`, its entry array, its generic list
// (the same entry objects, each written once and referenced from both), then
// the entries and their JSON strings. The graph can be read by any runtime
// formatter that maps the library name onto its own classes.
class NrbfWriter {
public:
    static std::vector<std::uint8_t> Write(const GlobalSave& save);

    static constexpr std::string_view kLibraryName =
        "VeltraneGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kRootClass = "Veltrane.GlobalSave";
    static constexpr std::string_view kEntryClass = "Veltrane.SavedDataContainer";
    static constexpr std::string_view kEntryArrayClass = "Veltrane.SavedDataContainer[]";
    // The field names a C# automatic property gives its hidden field.
    static constexpr std::string_view kRestoredMember = "<Restored>k__BackingField";
    static constexpr std::string_view kTimeMember = "<Time>k__BackingField";
    static std::string ListClassName();

private:
    class Output;
};

}  // namespace Veltrane
