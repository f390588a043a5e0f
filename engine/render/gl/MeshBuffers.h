#pragma once
// The meshes on the GPU: one vertex array per mesh, made the first time the mesh is drawn and
// dropped once nothing holds the mesh any more, and the instance buffer that each frame's
// instance lists are uploaded into.
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/render/WorldStats.h"
#include "engine/render/WorldView.h"

namespace kage::gl {

class MeshBuffers {
  public:
    MeshBuffers();
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    // Uploads the list and draws each batch as one instanced call, counting calls and
    // triangles into `stats`. `meshes` holds the batches' meshes.
    void Draw(const InstanceList& list, const MeshOwners& meshes, WorldStats& stats);
    // Forgets the buffers of meshes that no longer exist.
    void DropUnused();

  private:
    struct Uploaded {
        std::weak_ptr<const Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    Uploaded& Find(const std::shared_ptr<const Mesh>& mesh);
    static void Release(Uploaded& uploaded);

    std::map<const Mesh*, Uploaded> uploaded_;
    GLuint instanceBuffer_ = 0;
};

}  // namespace kage::gl
