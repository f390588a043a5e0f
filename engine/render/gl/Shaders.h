#pragma once
// GLSL 3.30 sources of the world renderer's passes. Meshes carry positions only: every face is
// shaded flat with the normal of its plane, taken from screen-space derivatives.
namespace kage::gl::shaders {

// Per-vertex position (location 0) and per-instance model matrix (1-4), colour (5) and
// emissive colour (6).
inline constexpr const char* kInstanceInputs = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 model0;
layout(location = 2) in vec4 model1;
layout(location = 3) in vec4 model2;
layout(location = 4) in vec4 model3;
layout(location = 5) in vec4 color;
layout(location = 6) in vec4 emissive;
)";

inline constexpr const char* kWorldVertex = R"(
uniform mat4 viewProjection;
uniform mat4 sunViewProjection;
out vec3 worldPosition;
out vec4 sunPosition;
flat out vec4 surfaceColor;
flat out vec3 glow;
void main() {
    vec4 world = mat4(model0, model1, model2, model3) * vec4(position, 1.0);
    worldPosition = world.xyz;
    sunPosition = sunViewProjection * world;
    surfaceColor = color;
    glow = emissive.rgb;
    gl_Position = viewProjection * world;
}
)";

inline constexpr const char* kWorldFragment = R"(#version 330 core
in vec3 worldPosition;
in vec4 sunPosition;
flat in vec4 surfaceColor;
flat in vec3 glow;
uniform vec3 eye;
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambient;
uniform int shadows;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform int softShadows;
uniform vec3 fogColor;
uniform vec2 fogRange;
out vec4 fragColor;

float Sunlit(float facing) {
    vec3 p = sunPosition.xyz / sunPosition.w * 0.5 + 0.5;
    if (shadows == 0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // Grazing faces need more bias against self-shadowing stripes.
    float bias = shadowTexel * (1.5 + 3.0 * (1.0 - facing));
    // One filtered tap blends 2 x 2 texels; four of them half a texel apart give a softer
    // 3 x 3 texel edge, at four times the cost on a software rasterizer.
    if (softShadows == 0) return texture(shadowMap, vec3(p.xy, p.z - bias));
    float lit = 0.0;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            lit += texture(shadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * shadowTexel, p.z - bias));
    return lit / 4.0;
}

void main() {
    vec3 toEye = eye - worldPosition;
    vec3 normal = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    if (dot(normal, toEye) < 0.0) normal = -normal;
    float facing = max(dot(normal, -sunDirection), 0.0);
    float lit = facing > 0.0 ? Sunlit(facing) : 0.0;
    vec3 c = surfaceColor.rgb * (ambient + sunColor * facing * lit);
    float fog = 0.0;
    if (fogRange.y > fogRange.x)
        fog = clamp((length(toEye) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    c = mix(c + glow, fogColor, fog);
    fragColor = vec4(c, surfaceColor.a);
}
)";

inline constexpr const char* kShadowVertex = R"(
uniform mat4 sunViewProjection;
void main() {
    gl_Position = sunViewProjection * mat4(model0, model1, model2, model3) * vec4(position, 1.0);
}
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// One triangle over the whole picture; `uv` runs 0..1 across it. `depth` is 0 but for the sky,
// which lies at the far plane (1), behind everything: drawn after the meshes with the depth
// test, it is shaded only where nothing else is.
inline constexpr const char* kFullScreenVertex = R"(#version 330 core
uniform float depth;
out vec2 uv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, depth, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 uv;
uniform mat4 inverseViewProjection;
uniform vec3 top;
uniform vec3 horizon;
uniform vec3 ground;
out vec4 fragColor;
void main() {
    vec2 ndc = uv * 2.0 - 1.0;
    vec4 near = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 far = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    float up = normalize(far.xyz / far.w - near.xyz / near.w).y;
    vec3 c = up >= 0.0 ? mix(horizon, top, sqrt(up)) : mix(horizon, ground, clamp(-up * 4.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

// The canvas: premultiplied colours (the software surface was cleared to transparent black),
// rows top to bottom.
inline constexpr const char* kCanvasFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D canvas;
out vec4 fragColor;
void main() { fragColor = texture(canvas, vec2(uv.x, 1.0 - uv.y)); }
)";

// Keeps what is brighter than the threshold, for the bloom's blur.
inline constexpr const char* kBrightFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D source;
uniform float threshold;
out vec4 fragColor;
void main() {
    vec3 c = texture(source, uv).rgb;
    float brightest = max(c.r, max(c.g, c.b));
    fragColor = vec4(c * smoothstep(threshold, 1.0, brightest), 1.0);
}
)";

// One direction of a 9-tap Gaussian blur.
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D source;
uniform vec2 step;
out vec4 fragColor;
const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
void main() {
    vec3 c = texture(source, uv).rgb * weights[0];
    for (int i = 1; i < 5; ++i) {
        c += texture(source, uv + step * float(i)).rgb * weights[i];
        c += texture(source, uv - step * float(i)).rgb * weights[i];
    }
    fragColor = vec4(c, 1.0);
}
)";

inline constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D source;
uniform float strength;
out vec4 fragColor;
void main() { fragColor = vec4(texture(source, uv).rgb * strength, 1.0); }
)";

}  // namespace kage::gl::shaders
