#pragma once

namespace content {

// The project's named object layers, as the editor's layer table holds them.
class ProjectLayers {
public:
    static constexpr int kPlayer = 6;
    static constexpr int kCharacter = 7;
    static constexpr int kHelper = 8;
    static constexpr int kGround = 9;
    static constexpr int kHittable = 10;
    static constexpr int kInteractableObject = 11;
    static constexpr int kResource = 12;

    static void Define();
};

}  // namespace content
