#pragma once

#include <string_view>

namespace engine {

// Small integer settings kept between runs in "prefs.json" inside
// Application::DataPath(). The file is read on first use; changes stay in
// memory until Save(), so a crash mid-session never leaves a half-written file.
// Changing the data path drops unsaved values: the next access reads the file
// in the new folder. Main thread only.
//
// A file that cannot be used (not a regular file, over a megabyte, not a JSON
// object) is logged and renamed to "prefs.json.unreadable-<UTC time>" before
// anything can overwrite it, and the values start empty; a missing file is a
// silent first run. Entries that are not integers are skipped with an error,
// the others kept, and the file is copied aside under such a name before the
// next Save drops them. The newest three such files are kept.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Keys are any UTF-8 text; a key that is not valid UTF-8 is refused with
    // an error, since it could not be written back.
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Replaces the file atomically (temporary file in the same folder, then a
    // rename). False, with an error logged, when it could not be written.
    static bool Save();

    // Forgets everything in memory; the file is read again on next access.
    static void Reset();
};

}  // namespace engine
