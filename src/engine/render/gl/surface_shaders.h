// Light is worked out per vertex in gamma space, and leans to rose in the shade. Variants are chosen by
// SKINNED, RESIZED, FIGURE, UNLIT, PICTURED, TRANSPARENT and OUTLINE.
#pragma once

namespace engine {

// The vertex shader poses each vertex, takes it to world space and, unless OUTLINE is set, lights
// it; the fragment shader joins the result with picture and coverage. Bone turns are flipped to
// agree with the first, since a quaternion and its negative mean the same turn and would cancel in
// the sum. RESIZED scaling keeps the unflipped weights and must come before the turn. An outline
// widens with distance from the eye, so it looks about equally wide on the screen. With PICTURED,
// base, light and shine go out apart, because the picture is sampled per pixel; otherwise colour
// already holds them joined.
inline constexpr const char* surfaceVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 normal;
layout(location = 3) in vec4 colourAndGloss;
layout(location = 4) in vec4 occlusionAndGlow;
layout(location = 5) in vec4 boneIndices;
layout(location = 6) in vec4 boneWeights;

uniform mat4 toClip, toWorld;
uniform mat3 normalToWorld;
uniform vec3 eye, keyLight, rimLight;
uniform vec4 haze, tint;
uniform vec4 wash;  // the gold that plays over a glowing thing
uniform vec4 picturePlace;

#ifdef SKINNED
uniform vec4 bones[3 * 64];  // a dual quaternion each, so elbows and knees keep their volume, then an offset and scale
void skin(inout vec3 p, inout vec3 n) {
    vec4 real = vec4(0.), dual = real, sizing = real, first = bones[int(boneIndices.x) * 3];
    vec4 weights = boneWeights / dot(boneWeights, vec4(1.));
    for (int k = 0; k < 4; k++) {
        int bone = int(boneIndices[k]) * 3;
        vec4 turn = bones[bone];
        float weight = dot(first, turn) < 0. ? -weights[k] : weights[k];
        real += turn * weight;
        dual += bones[bone + 1] * weight;
#ifdef RESIZED
        sizing += bones[bone + 2] * weights[k];
#endif
    }
#ifdef RESIZED
    p = p * sizing.w + sizing.xyz;
#endif
    dual /= length(real);
    real = normalize(real);
    p += 2. * (cross(real.xyz, cross(real.xyz, p) + real.w * p) + real.w * dual.xyz - dual.w * real.xyz +
               cross(real.xyz, dual.xyz));
    n += 2. * cross(real.xyz, cross(real.xyz, n) + real.w * n);
}
#endif

#ifdef OUTLINE
uniform vec4 swell;  // the middle of the thing, and the outline's width as a share of the distance
#else
out vec3 colour;
#ifdef PICTURED
out vec2 uv;
out vec3 light, shine;
#endif
#endif

void main() {
    vec3 p = position, n = normal.xyz;
#ifdef SKINNED
    skin(p, n);
#endif
    p = (toWorld * vec4(p, 1.)).xyz;
    n = normalize(normalToWorld * n);
    vec3 toEye = normalize(eye - p);

#ifdef OUTLINE
    // Swelling away from the middle as well as along the normal gives flat things an outline too. The shell comes a
    // little nearer, so that it shows around a drawer in its chest or a letter on a table.
    vec3 outward = n + .45 * normalize(p - swell.xyz + 1e-5);
    outward -= toEye * dot(outward, toEye);
    float reach = swell.w * distance(eye, p);
    p += outward / max(length(outward), .6) * reach + toEye * reach * 2.5;
#else
    vec3 base = colourAndGloss.rgb * tint.rgb, lit = vec3(1.), added = vec3(0.);
#ifndef UNLIT
    float open = occlusionAndGlow.x, glow = occlusionAndGlow.y;
    float key = smoothstep(-.35, 1., dot(n, keyLight)), up = n.y * .5 + .5;
#ifdef FIGURE
    float skinShare = min(glow * 2., 1.);
    vec3 cloth = mix(vec3(.70, .64, .66), vec3(.78, .80, .88), up) + vec3(.27, .25, .17) * key;
    lit = mix(cloth, mix(vec3(.91, .73, .70), vec3(1.02), key), skinShare);
    lit *= mix(mix(vec3(.60, .50, .57), vec3(.80, .55, .52), skinShare), vec3(1.), open);
    float edge = clamp(1. - dot(n, toEye), 0., 1.);
    added = vec3(1., .88, .76) * .34 * edge * edge * sqrt(edge) * smoothstep(-.3, .8, dot(n, rimLight)) * open;
#else
    lit = mix(vec3(.86, .79, .82), vec3(.86, .85, .90), up) + vec3(.13, .14, .10) * key;
    lit *= mix(vec3(.66, .51, .53), vec3(1.02), open * (1.35 - .35 * open));
    lit = mix(lit, vec3(1.), glow) * (1. - haze.a);
    added = haze.rgb * haze.a;
#endif
    float highlight = pow(max(dot(n, normalize(toEye + keyLight)), 1e-3), 22.);
    added += mix(vec3(1.), base * .9 + .3, .7) * highlight * colourAndGloss.a * open;
#endif
    lit *= 1. - wash.a * .5;
    added += wash.rgb * wash.a;
#ifdef PICTURED
    uv = corner * picturePlace.zw + picturePlace.xy;
    colour = base;
    light = lit;
    shine = added;
#else
    colour = base * lit + added;
#endif
#endif
    gl_Position = toClip * vec4(p, 1.);
})";

inline constexpr const char* surfaceFragmentShader = R"(
uniform vec4 tint;
#ifndef OUTLINE
in vec3 colour;
#endif
#ifdef PICTURED
uniform sampler2D picture;
in vec2 uv;
in vec3 light, shine;
#endif
out vec4 pixel;

void main() {
#if defined(OUTLINE)
    pixel = vec4(tint.rgb * tint.a, tint.a);
#elif defined(PICTURED) && defined(TRANSPARENT)
    vec4 over = texture(picture, uv, -.5);
    pixel = vec4(over.rgb * light + shine * over.a, over.a) * tint.a;
#elif defined(PICTURED)
    vec4 over = texture(picture, uv, -.5);
    pixel = vec4((colour * (1. - over.a) + over.rgb) * light + shine, 1.);
#elif defined(TRANSPARENT)
    pixel = vec4(colour * tint.a, tint.a);
#else
    pixel = vec4(colour, 1.);
#endif
})";

}  // namespace engine
