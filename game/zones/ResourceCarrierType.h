#pragma once

namespace Veltrane {

// Who may carry resources through a transfer zone; a zone accepts any
// combination of the flags.
enum class ResourceCarrierType : int {
    Player = 1,
    Helper = 2,
};

constexpr ResourceCarrierType operator|(ResourceCarrierType a, ResourceCarrierType b) {
    return static_cast<ResourceCarrierType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ResourceCarrierType operator&(ResourceCarrierType a, ResourceCarrierType b) {
    return static_cast<ResourceCarrierType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(ResourceCarrierType value, ResourceCarrierType flag) { return (value & flag) == flag; }

}  // namespace Veltrane
