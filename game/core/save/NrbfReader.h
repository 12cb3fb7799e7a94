#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Veltrane {

class GlobalSave;

// Reads a root record from an MS-NRBF object graph written by any encoder
// (our writer or a runtime's own formatter): class records with and without
// repeated metadata, string references, null runs, libraries announced
// anywhere in the stream.
//
// The bytes are untrusted: every length, count and id is checked against what
// is left and against fixed limits, nesting is bounded, and no type named in
// the file is ever created — the graph is read into plain tables and only
// the two known classes are mapped onto our records.
class NrbfReader {
public:
    // False with a readable message when the bytes are not such a graph.
    static bool Read(std::span<const std::uint8_t> bytes, GlobalSave& out, std::string& error);

    static constexpr std::size_t kMaxElements = std::size_t(1) << 22;
    static constexpr int kMaxDepth = 64;

private:
    class Parser;
    class Mapper;
};

}  // namespace Veltrane
