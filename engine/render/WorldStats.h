#pragma once
// What the world renderer drew in its last frame.
namespace kage {

struct WorldStats {
    int objects = 0;    // active mesh renderers with a mesh, in view or not
    int triangles = 0;  // triangles sent to be drawn, shadow map included
    int drawCalls = 0;  // instanced mesh draws, shadow map included
};

}  // namespace kage
