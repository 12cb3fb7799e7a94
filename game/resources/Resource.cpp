/*
 * Implements wrapping 32-bit amount arithmetic, lowering of a resource's amount, and its text
 * form.
 */
#include "game/resources/Resource.h"

#include "engine/text/Format.h"

namespace Veltrane {

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    // Signed overflow would be undefined, hence the unsigned detour: 2147483647 plus 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

Resource operator-(const Resource& resource, std::int32_t value) {
    return Resource(resource.currency, WrappingSubtract(resource.amount, value));
}

// The qualified call is needed because the member ToString hides the free function.
std::string Resource::ToString() const {
    return engine::Format("Resource {0}: {1}", Veltrane::ToString(currency), amount);
}

}  // namespace Veltrane
