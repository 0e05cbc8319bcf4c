#include "engine/render/passes/Shaders.h"

namespace Engine::Shaders {

// All light is worked out for each vertex, once in the sun and once in shadow; a pixel only chooses between the two.
const std::string_view MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aJoint;
layout(location = 3) in vec4 aColorAndGlow;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;
layout(location = 8) in vec4 aEmissionAndFrost;
layout(location = 9) in float aGlow;

uniform mat4 uViewProjection;

#ifdef POSED
uniform vec4 uJoints[3 * MAX_JOINTS];
#endif

mat3x4 worldRows() {
#ifdef POSED
    int first = int(aJoint) * 3;
    return mat3x4(uJoints[first], uJoints[first + 1], uJoints[first + 2]);
#else
    return mat3x4(aRow0, aRow1, aRow2);
#endif
}

#ifdef DEPTH_ONLY
void main() {
    gl_Position = uViewProjection * vec4(vec4(aPosition, 1.0) * worldRows(), 1.0);
}
#else
uniform vec3 uEye;
uniform vec4 uAmbient;
uniform vec3 uTowardsSun;
uniform vec4 uSunColor;
uniform vec4 uShadowColorAndStrength;
uniform mat4 uShadowProjection;
uniform float uShadowTexel;
uniform vec4 uFogColor;
uniform vec4 uFog;
uniform int uLightCount;
uniform vec4 uLights[2 * MAX_LIGHTS];

out vec4 vSunlit;
out vec3 vShaded;
out vec3 vShadowPlace;
#ifdef WATER
out vec3 vPlaceAndClearness;
#endif

// uFog: the linear slope and offset, the exponential density, the squared density.
float clearness(float range) {
    float squared = range * uFog.w;
    return clamp(range * uFog.x + uFog.y, 0.0, 1.0) * exp(-range * uFog.z - squared * squared);
}

// Lamps push the cold light aside as well as adding their own, so that snow turns amber instead of white.
void addLamps(vec3 place, vec3 normal, out vec3 warmth, out float coldLeft) {
    warmth = vec3(0.0);
    coldLeft = 1.0;
    for (int i = 0; i < uLightCount; ++i) {
        vec4 placeAndReach = uLights[2 * i];
        vec4 colorAndIntensity = uLights[2 * i + 1];
        vec3 offset = placeAndReach.xyz - place;
        float range = length(offset) + 0.001;
        float near = max(1.0 - range * placeAndReach.w, 0.0);
        float facing = clamp(dot(normal, offset) / range * 0.7 + 0.55, 0.0, 1.0);
        float amount = min(near * near * facing * colorAndIntensity.a, 1.3);
        warmth += colorAndIntensity.rgb * amount;
        coldLeft *= 1.0 - amount * 0.66;
    }
}

// Bends the brightest values towards white instead of cutting them off, so that sunlit snow keeps its shape.
vec3 softened(vec3 color) {
    vec3 excess = max(color - 0.84, 0.0);
    return color - excess + excess / (1.0 + excess * 4.0);
}

void main() {
    mat3x4 rows = worldRows();
    vec3 place = vec4(aPosition, 1.0) * rows;
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vec3 normal = normalize(vec4(aNormal / (squaredScale + 1e-8), 0.0) * rows + 1e-8);
    gl_Position = uViewProjection * vec4(place, 1.0);
    vShadowPlace = (uShadowProjection * vec4(place + normal * uShadowTexel * 1.8, 1.0)).xyz * 0.5 + 0.5;

    float rime = clamp(aEmissionAndFrost.a * (0.75 + 0.55 * normal.y), 0.0, 0.92);
    vec3 color = mix(aColorAndGlow.rgb * aTint.rgb, vec3(0.8, 1.0, 1.2), rime);

    vec3 toEye = uEye - place;
    float range = length(toEye);
    vec3 warmth;
    float coldLeft;
    addLamps(place, normal, warmth, coldLeft);
    // Only pale, cold surfaces take all the blue of the sky: timber and skin stay warm in the shade.
    float paleness = smoothstep(0.35, 0.85, color.b);
    vec3 sky = mix(vec3(dot(uAmbient.rgb, vec3(0.32, 0.48, 0.22))), uAmbient.rgb, 0.45 + 0.55 * paleness);
    sky *= 0.92 + 0.08 * normal.y;
    sky *= 0.9 + 0.12 * dot(normal, toEye) / range;
    vec3 sun = uSunColor.rgb * clamp(dot(normal, uTowardsSun) * 1.15, 0.0, 1.0);
    sun *= 1.2 - 0.2 * paleness;
    vec3 shade = mix(sky + sun, sky * uShadowColorAndStrength.rgb, uShadowColorAndStrength.a);

    float glow = max(aColorAndGlow.a, aGlow);
    float clear = clearness(range);
    vec3 base = mix(uFogColor.rgb, color * mix(warmth, vec3(1.0), glow) + aEmissionAndFrost.rgb, clear);
    vec3 lit = color * (coldLeft * (1.0 - glow) * clear);
    vSunlit = vec4(softened(base + lit * (sky + sun)), aTint.a);
    vShaded = softened(base + lit * shade);
#ifdef WATER
    vPlaceAndClearness = vec3(place.xz, clear);
#endif
}
#endif
)";

const std::string_view MeshFragment = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowBlur;
uniform float uSeconds;

in vec4 vSunlit;
in vec3 vShaded;
in vec3 vShadowPlace;
out vec4 oColor;

// The four pixels of a block each look at a different spot of the shadow map and share what they saw through
// derivatives, which gives the softness of four samples for the price of one.
float sunlight() {
#ifdef SHADOWED
#ifdef EVEN_BLOCKS
    // Which side of its block a pixel lies on is then its place's parity.
    vec2 side = vec2(ivec2(gl_FragCoord.xy) & 1) - 0.5;
#else
    vec2 parity = fract(gl_FragCoord.xy * 0.5) - 0.5;
    vec2 side = parity * vec2(dFdx(parity.x), dFdy(parity.y)) * 4.0;
#endif
    vec2 spot = vShadowPlace.xy + (side + vec2(-side.y, side.x) * 0.4) * uShadowBlur;
    float light = texture(uShadowMap, vec3(spot, vShadowPlace.z));
    light -= dFdx(light) * side.x;
    return light - dFdy(light) * side.y;
#else
    return 1.0;
#endif
}

#ifdef WATER
in vec3 vPlaceAndClearness;

float glint() {
    vec2 p = vPlaceAndClearness.xy * 3.0;
    float across = sin(p.x * 1.1 + sin(p.y * 1.7 + uSeconds * 0.7) * 1.4 + uSeconds * 0.4);
    float along = sin(p.y * 4.3 + sin(p.x * 1.3 - uSeconds * 0.5) * 1.2 + uSeconds * 0.9);
    return (smoothstep(0.8, 0.92, across * along) * 0.13 + along * 0.015) * vPlaceAndClearness.z;
}
#endif

void main() {
    vec3 color = mix(vShaded, vSunlit.rgb, sunlight());
#ifdef WATER
    color += glint();
#endif
    oColor = vec4(color * vSunlit.a, vSunlit.a);
}
#endif
)";

const std::string_view QuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexturePlace;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vTexturePlace;
out vec4 vColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vTexturePlace = aTexturePlace;
    vColor = aColor;
}
)";

const std::string_view QuadFragment = R"(
uniform sampler2D uPicture;
in vec2 vTexturePlace;
in vec4 vColor;
out vec4 oColor;

void main() {
    oColor = texture(uPicture, vTexturePlace) * vColor;
}
)";

const std::string_view SkyVertex = R"(
uniform vec3 uCenterRay;
uniform vec3 uRightRay;
uniform vec3 uUpRay;
out vec3 vRay;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.99999, 1.0);
    vRay = uCenterRay + uRightRay * corner.x + uUpRay * corner.y;
}
)";

const std::string_view SkyFragment = R"(
uniform vec4 uHorizon;
uniform vec4 uZenith;
in vec3 vRay;
out vec4 oColor;

void main() {
    oColor = vec4(mix(uHorizon.rgb, uZenith.rgb, smoothstep(0.0, 0.5, normalize(vRay).y)), 1.0);
}
)";

// What an overlay will cover: only its depth is written, nearer than anything the scene holds.
const std::string_view CoverVertex = R"(
layout(location = 0) in vec2 aPlace;

void main() {
    gl_Position = vec4(aPlace, -0.99999, 1.0);
}
)";

const std::string_view CoverFragment = R"(
void main() {}
)";

// Drawn over the rectangles of the picture that the interface does not cover.
const std::string_view EdgeFilterVertex = R"(
layout(location = 0) in vec2 aPlace;

void main() {
    gl_Position = vec4(aPlace, 0.0, 1.0);
}
)";

// Smooths the stair steps of a finished picture. Where the brightness around a pixel hardly changes it is left as it
// is. Elsewhere the filter finds which way the edge runs and moves the pixel towards its neighbour across it, by as
// much as the pixel stands out from the four beside it: a lone corner of a step takes much of the colour across the
// edge, a pixel along a straight edge hardly any. On software GL every pixel is fetched whole and unfiltered, which
// costs a fraction of a filtered sample, and each fetch still costs as much as all the rest of a pixel's work: the
// diagonal neighbours, which told the edge's way a little better, cost a fifth of a frame's filtering and changed
// too few pixels to see.
const std::string_view EdgeFilterFragment = R"(
uniform sampler2D uPicture;
out vec4 oColor;

// Less difference than this, on its own or against the brightest neighbour, is no edge.
const float LeastContrast = 0.05;
const float ShareOfBrightest = 0.125;
// How far a pixel may move towards its neighbour.
const float Farthest = 0.75;

ivec2 last;

vec4 colorAt(ivec2 place) {
    return texelFetch(uPicture, clamp(place, ivec2(0), last), 0);
}

float brightness(vec4 color) {
    return dot(color.rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    last = textureSize(uPicture, 0) - 1;
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 middle = colorAt(here);
    vec4 north = colorAt(here + ivec2(0, 1));
    vec4 south = colorAt(here + ivec2(0, -1));
    vec4 east = colorAt(here + ivec2(1, 0));
    vec4 west = colorAt(here + ivec2(-1, 0));
    float m = brightness(middle);
    float n = brightness(north);
    float s = brightness(south);
    float e = brightness(east);
    float w = brightness(west);
    float brightest = max(max(max(n, s), max(e, w)), m);
    float darkest = min(min(min(n, s), min(e, w)), m);
    float contrast = brightest - darkest;
    if (contrast < max(LeastContrast, brightest * ShareOfBrightest)) {
        oColor = middle;
        return;
    }

    // An edge that lies along the rows changes brightness from row to row.
    bool alongRows = abs(n + s - 2.0 * m) >= abs(e + w - 2.0 * m);
    // Across the edge is the side that differs more.
    float before = alongRows ? s : w;
    float after = alongRows ? n : e;
    vec4 across = abs(before - m) >= abs(after - m) ? (alongRows ? south : west) : (alongRows ? north : east);

    float around = (n + s + e + w) * 0.25;
    float standing = smoothstep(0.0, 1.0, clamp(abs(around - m) / contrast, 0.0, 1.0));
    oColor = mix(middle, across, standing * standing * Farthest);
}
)";

}  // namespace Engine::Shaders
