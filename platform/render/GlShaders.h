/*
 * GLSL source text for the renderer's three programs: meshes, flat shapes in the world, and screen
 * UI. Each vertex shader hands its fragment shader interpolated positions or uv, and the fragment
 * shader computes coverage, light or fog per pixel, so discs, rings and rounded corners need no
 * extra geometry. The mesh and world programs fade to the same kind of fog by distance from the
 * eye; the UI program has none.
 */
#pragma once
// GLSL sources of the GL renderer (3.3 core). Faces are shaded flat from the
// screen-space derivatives of the world position, so meshes carry no normals.
namespace platform::glsl {

// A mat4 attribute takes four locations, here 1 to 4, which is why the colour sits at 5. vWorld
// has to stay interpolated, since the fragment shader takes its derivatives.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in mat4 aModel;  // per copy, with its colour
layout(location = 5) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
flat out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// The cross product's sign depends on the triangle's screen orientation, so the normal is flipped
// towards the eye. The sky term is signed: with ambient 0.52 and sky 0.1, a face pointing straight
// down gets 0.42.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
flat in vec4 vColor;
uniform vec3 uLight;      // towards the sun
uniform vec3 uShade;      // ambient, sun, sky from above
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec2 uFog;        // start and end distance
out vec4 outColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = uEye - vWorld;
    if (dot(n, toEye) < 0.0) n = -n;
    float light = uShade.x + uShade.y * max(dot(n, uLight), 0.0) + uShade.z * n.y;
    vec3 lit = min(vColor.rgb * light, vec3(1.0));
    float fog = smoothstep(uFog.x, uFog.y, length(toEye));
    outColor = vec4(mix(lit, uFogColor.rgb, fog), vColor.a);
}
)";

// Quads and ribbons in the world and on the screen share one vertex layout:
// a position and four extra floats (uv, or offset from a rect's centre + uv).
inline constexpr const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aExtra;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vUv = aExtra.xy;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes fill the uv square, so their outer radius is 0.5; a ring thickness of 0.2 puts the inner
// edge at 0.4. The floor under aa keeps the two smoothstep edges apart. Discarded pixels write
// neither colour nor depth.
inline constexpr const char* kWorldFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vWorld;
uniform int uMode;         // 0 flat, 1 disc, 2 ring, 3 text
uniform vec4 uColor;
uniform float uArc;        // ring: degrees shown, clockwise from the top
uniform float uThickness;  // ring: share of the radius
uniform float uTrack;      // ring: opacity of the part not shown
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec2 uFog;
out vec4 outColor;
void main() {
    float alpha = 1.0;
    vec2 p = vUv - vec2(0.5);
    if (uMode == 1 || uMode == 2) {
        float r = length(p);
        float aa = max(fwidth(r), 1e-4);
        alpha = 1.0 - smoothstep(0.5 - aa, 0.5, r);
        if (uMode == 2) {
            float inner = 0.5 * (1.0 - uThickness);
            alpha *= smoothstep(inner - aa, inner, r);
            float angle = degrees(atan(p.x, p.y));
            if (angle < 0.0) angle += 360.0;
            if (angle > uArc) alpha *= uTrack;
        }
    } else if (uMode == 3) {
        alpha = texture(uTexture, vUv).a;
    }
    float fog = smoothstep(uFog.x, uFog.y, length(uEye - vWorld));
    outColor = vec4(mix(uColor.rgb, uFogColor.rgb, fog), uColor.a * alpha);
    if (outColor.a < 0.004) discard;
}
)";

// Maps pixels to clip space: on a screen 1080 wide, x 270 becomes -0.5.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;  // screen pixels, origin bottom left
layout(location = 1) in vec4 aExtra;     // offset from the rect's centre, uv
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUv;
void main() {
    vLocal = aExtra.xy;
    vUv = aExtra.zw;
    gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// d is the signed distance to the rounded outline, negative inside. With uHalf (50, 20) and radius
// 10, the point (50, 0) gives 0 and half coverage, while the corner (50, 20) gives about 4.1 and
// vanishes at softness 1. GLSL's mod is never negative here, so with start 0 and direction 1 an
// angle of -90 counts as 270 degrees swept.
inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
uniform int uMode;        // 0 shape, 1 text, 2 picture (a shape filled with the texture)
uniform vec4 uColor;
uniform vec2 uHalf;       // half the rect, pixels
uniform float uRadius;    // corner radius, pixels
uniform float uSoftness;  // edge blur, pixels
uniform vec4 uRadial;     // on, share shown, start angle (clockwise from the top), direction
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    float alpha;
    vec4 picture = vec4(1.0);
    if (uMode == 1) {
        alpha = texture(uTexture, vUv).a;
    } else {
        if (uMode == 2) picture = texture(uTexture, vUv);
        vec2 q = abs(vLocal) - (uHalf - vec2(uRadius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
        float soft = max(uSoftness, 1.0);
        alpha = 1.0 - smoothstep(-0.5 * soft, 0.5 * soft, d);
        if (uRadial.x > 0.5) {
            float angle = degrees(atan(vLocal.x, vLocal.y));
            float swept = mod((angle - uRadial.z) * uRadial.w, 360.0);
            if (swept > uRadial.y * 360.0) alpha = 0.0;
        }
    }
    outColor = vec4(uColor.rgb * picture.rgb, uColor.a * alpha * picture.a);
}
)";

}  // namespace platform::glsl
