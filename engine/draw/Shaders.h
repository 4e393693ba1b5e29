#pragma once
// The GLSL sources of the drawing path (OpenGL 3.3 core, or OpenGL ES 3.0 in the browser build),
// without their version line: GlProgram puts the build's before each (engine/compat/Gl.h).

namespace engine::shaders {

// Lit meshes: per-vertex position, normal and colour; per-instance model matrix and colour.
inline constexpr const char* litVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iModel) * aNormal;
    vColor = vec4(aColor, 1.0) * iColor;
    gl_Position = uViewProjection * world;
}
)";

// Sun and a sky-to-ground ambient fill, then distance fog towards the sky colour.
inline constexpr const char* litFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, uToSun), 0.0);
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 lit = vColor.rgb * (ambient + uSunColor * sun);
    float fog = clamp((distance(vWorld, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

// Coloured triangles sampling the glyph atlas's coverage (its white corner for solid shapes).
inline constexpr const char* batchVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* batchFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// One triangle over the whole target, from the vertex number.
inline constexpr const char* edgeVertex = R"(out vec2 vUv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A cheap edge smoothing for software rasterisers: where the four neighbours show a contrast edge
// through the pixel, it is blended with the two neighbours across the edge, as much as the
// contrast is strong. Five unfiltered reads a pixel: the point is to cost little.
inline constexpr const char* edgeFragment = R"(uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec2 uv = gl_FragCoord.xy * uTexel;
    vec3 c = texture(uPicture, uv).rgb;
    vec3 n = texture(uPicture, uv + vec2(0.0, uTexel.y)).rgb;
    vec3 s = texture(uPicture, uv - vec2(0.0, uTexel.y)).rgb;
    vec3 e = texture(uPicture, uv + vec2(uTexel.x, 0.0)).rgb;
    vec3 w = texture(uPicture, uv - vec2(uTexel.x, 0.0)).rgb;
    float lc = luma(c);
    float across = abs(luma(n) + luma(s) - 2.0 * lc);
    float along = abs(luma(e) + luma(w) - 2.0 * lc);
    vec3 neighbours = across >= along ? n + s : e + w;
    float amount = clamp(max(across, along) * 4.0 - 0.1, 0.0, 1.0) * 0.5;
    fragColor = vec4(mix(c, neighbours * 0.5, amount), 1.0);
}
)";

}  // namespace engine::shaders
