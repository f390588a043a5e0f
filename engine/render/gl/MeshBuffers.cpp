/*
 * Draws instance lists by uploading a whole list into one shared buffer, then issuing one
 * instanced call per batch from that batch's part of it. Find supplies the mesh's vertex array,
 * uploading vertices and indices when there is no live entry. Entries hold weak pointers, so this
 * cache does not keep a mesh alive; DropUnused frees the entries whose mesh is gone.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <cstddef>

namespace kage::gl {
namespace {

constexpr GLuint kPosition = 0;
constexpr GLuint kModel = 1;  // four columns: 1..4
constexpr GLuint kColor = 5;
constexpr GLuint kEmissive = 6;

// The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER, so the instance buffer
// must be bound before this.
void InstanceAttribute(GLuint location, size_t offset) {
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

MeshBuffers::MeshBuffers() { glGenBuffers(1, &instanceBuffer_); }

MeshBuffers::~MeshBuffers() {
    for (auto& [mesh, uploaded] : uploaded_) Release(uploaded);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Uploaded has no destructor that frees GL objects, so this must run before its entry is erased.
void MeshBuffers::Release(Uploaded& uploaded) {
    glDeleteVertexArrays(1, &uploaded.vertexArray);
    glDeleteBuffers(1, &uploaded.vertices);
    glDeleteBuffers(1, &uploaded.indices);
}

MeshBuffers::Uploaded& MeshBuffers::Find(const std::shared_ptr<const Mesh>& mesh) {
    auto found = uploaded_.find(mesh.get());
    // A new mesh can sit at the address of a dead one: the weak pointer tells them apart.
    if (found != uploaded_.end() && found->second.mesh.lock() == mesh) return found->second;
    if (found != uploaded_.end()) {
        Release(found->second);
        uploaded_.erase(found);
    }
    Uploaded u;
    u.mesh = mesh;
    u.indexCount = static_cast<GLsizei>(mesh->indices().size());
    glGenVertexArrays(1, &u.vertexArray);
    glBindVertexArray(u.vertexArray);
    glGenBuffers(1, &u.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, u.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vector3)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    glGenBuffers(1, &u.indices);
    // The index buffer binding is stored in the bound vertex array, which is why the array is
    // bound before this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, u.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    for (GLuint location = kModel; location <= kEmissive; ++location) {
        glEnableVertexAttribArray(location);
        // Divisor 1 advances these attributes once per instance instead of once per vertex. Their
        // pointers are left to Draw, since they differ by batch.
        glVertexAttribDivisor(location, 1);
    }
    return uploaded_.emplace(mesh.get(), u).first->second;
}

void MeshBuffers::Draw(const InstanceList& list, const MeshOwners& meshes, WorldStats& stats) {
    if (list.instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.instances.size() * sizeof(MeshInstance)),
                 list.instances.data(), GL_STREAM_DRAW);
    for (const MeshBatch& batch : list.batches) {
        // Throws std::out_of_range when the batch's mesh is missing from `meshes`.
        Uploaded& u = Find(meshes.at(batch.mesh));
        glBindVertexArray(u.vertexArray);
        // Bound again for each batch because Find leaves a new mesh's vertex buffer bound after an
        // upload.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // The batch's start is put into the attribute offsets, as OpenGL 3.3 has no base instance
        // argument. A MeshInstance takes 96 bytes, so a batch with first = 10 has its matrices
        // from byte 960, colour from 1024 and emissive from 1040.
        size_t base = batch.first * sizeof(MeshInstance);
        for (GLuint column = 0; column < 4; ++column)
            InstanceAttribute(kModel + column, base + column * sizeof(glm::vec4));
        InstanceAttribute(kColor, base + offsetof(MeshInstance, color));
        InstanceAttribute(kEmissive, base + offsetof(MeshInstance, emissive));
        glDrawElementsInstanced(GL_TRIANGLES, u.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++stats.drawCalls;
        // Counts every instance: 50 instances of a 12-triangle mesh add 600.
        stats.triangles += static_cast<int>(batch.count * batch.mesh->triangleCount());
    }
    glBindVertexArray(0);
}

void MeshBuffers::DropUnused() {
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (it->second.mesh.expired()) {
            Release(it->second);
            // erase returns the following entry, so the loop advances without touching the removed
            // one.
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace kage::gl
