#pragma once

#include <string_view>

namespace Veltrane {

// Field access by name belongs to the authoring editor's tools and nothing
// in the game uses it. C++ has no field table to look names up in, and a
// general by-name writer would be a hole, so these keep their shape and do
// nothing: reads give nothing and writes report failure.
class ReflectionUtils {
public:
    enum BindingFlags : unsigned {
        Instance = 1u << 0,
        Static = 1u << 1,
        Public = 1u << 2,
        NonPublic = 1u << 3,
    };
    static constexpr unsigned FLAGS_INSTANCE = Instance | Public | NonPublic;
    static constexpr unsigned FLAGS_STATIC = Static | Instance | Public | NonPublic;
    static constexpr unsigned FLAGS_INSTANCE_PRIVATE = Instance | NonPublic;
    static constexpr unsigned FLAGS_INSTANCE_PUBLIC = Instance | Public;
    static constexpr unsigned FLAGS_STATIC_PRIVATE = Static | NonPublic;
    static constexpr unsigned FLAGS_STATIC_PUBLIC = Static | Public;

    template <class T>
    static T* GetInstanceComponent(const void*, std::string_view, unsigned = FLAGS_INSTANCE) {
        return nullptr;
    }
    template <class T>
    static T* GetStaticComponent(std::string_view, unsigned = FLAGS_STATIC) {
        return nullptr;
    }
    template <class V>
    static bool InjectInstanceComponent(void*, std::string_view, const V&, unsigned = FLAGS_INSTANCE) {
        return false;
    }
    template <class T, class V>
    static bool InjectInstanceComponent(std::string_view, const V&, unsigned = FLAGS_INSTANCE) {
        return false;
    }
    template <class T, class V>
    static bool InjectStaticComponent(std::string_view, const V&, unsigned = FLAGS_STATIC) {
        return false;
    }
};

}  // namespace Veltrane
