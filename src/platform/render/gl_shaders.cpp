// Shader sources and their compilation.
#include "platform/render/gl_shaders.h"

#include <vector>

namespace longshot {

namespace {

// Each instance brings its matrices as columns: the model in locations 2 to 5, the normal matrix
// in 6 to 8. The lengths of the model's columns give the shape's size, which assumes corners
// running from -0.5 to 0.5: with a first column 10 long, aPosition.x = 0.25 becomes 7.5 m in
// vSurface.x. The fill light is added through vEmissive, so the fragment stage must not multiply
// that value by light again; it uses the plain instance colour, since a pattern is only known per
// pixel. iEmissive.a passes through unchanged, as the fragment stage picks its branch by it.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmissive;  // rgb: own light; a: 1 unlit, 2 facade, 3 road
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;  // moves the shadow look-up off the surface (no acne)
uniform vec3 uFillToLight[2];
uniform vec3 uFillColor[2];
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vEmissive;
out vec4 vShadow;
out vec3 vSurface;      // metres across the shape from its lowest corner, for patterns
out vec3 vExtent;       // the shape's size in metres
out vec3 vShapeNormal;  // the normal before the shape is placed
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vExtent = vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz));
    vSurface = (aPosition + 0.5) * vExtent;
    vShapeNormal = aNormal;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    // The fill lights, worked out once a corner (they cast no shadows to look up) and added to
    // the shape's own light, so that they cost a software rasteriser nothing per pixel.
    vec3 n = normalize(vNormal);
    vec3 fill = uFillColor[0] * max(dot(n, uFillToLight[0]), 0.0) +
                uFillColor[1] * max(dot(n, uFillToLight[1]), 0.0);
    bool lit = iEmissive.a < 0.5 || iEmissive.a > 1.5;
    vEmissive = vec4(iEmissive.rgb + (lit ? iColor.rgb * fill : vec3(0.0)), iEmissive.a);
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// The mode in vEmissive.a is interpolated, so it is compared with halfway values (0.5, 1.5, 2.5)
// rather than tested for equality. Points outside the shadow map count as lit. On a facade, 4.8 m
// across and 1.5 m up is cell (1, 0) at (0.5, 0.5), a door; at 4.5 m up it is cell (1, 1), glass.
// On a road 14 m wide the kerb is 2.2 m, so a point 4.4 m from the centre has side = 2.6 and falls
// on the edge line, 2.5 to 2.65 m in. Fog comes last, so it covers unlit and glowing surfaces too.
constexpr std::string_view kMeshFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vEmissive;
in vec4 vShadow;
in vec3 vSurface;
in vec3 vExtent;
in vec3 vShapeNormal;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end; end <= start: no fog
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
layout(location = 0) out vec4 fragColor;

// SHADOW_MODE is 0 (none), 1 (hard) or 2 (soft), set when the program is built: a software
// rasteriser runs every branch of a shader, so a uniform switch would cost the look-ups always.
float litShare() {
#if SHADOW_MODE == 0
    return 1.0;
#else
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#if SHADOW_MODE == 1
    return texture(uShadowMap, p);
#else
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z));
    return sum / 9.0;
#endif
#endif
}

float cellHash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

// Windows 3.2 m apart on floors 3 m high, glass that catches a little sky, every fourth bay
// of the ground floor a door; only on the upright faces.
vec3 facade(vec3 color, vec3 n) {
    if (abs(n.y) > 0.5) return color;
    float across = abs(n.x) > abs(n.z) ? vSurface.z : vSurface.x;
    vec2 cell = floor(vec2(across / 3.2, vSurface.y / 3.0));
    vec2 at = fract(vec2(across / 3.2, vSurface.y / 3.0));
    if (cell.y < 0.5) {
        bool door = mod(cell.x, 4.0) == 1.0 && at.x > 0.3 && at.x < 0.7 && at.y < 0.75;
        return door ? color * 0.35 + vec3(0.08, 0.05, 0.02) : color;
    }
    bool glass = at.x > 0.22 && at.x < 0.78 && at.y > 0.28 && at.y < 0.82;
    if (!glass) return (at.y < 0.22 && at.y > 0.16) ? color * 0.85 : color;
    vec3 pane = mix(vec3(0.16, 0.2, 0.26), vec3(0.45, 0.55, 0.65), 0.35 + 0.3 * cellHash(cell));
    return mix(color * 0.3, pane, 0.8);
}

// Asphalt with a dashed centre line and edge lines, sidewalks along both sides.
vec3 road(vec3 color, vec3 n) {
    vec3 extent = vExtent;
    if (n.y < 0.5) return color;
    bool alongZ = extent.z >= extent.x;
    float along = alongZ ? vSurface.z : vSurface.x;
    float width = alongZ ? extent.x : extent.z;
    float across = (alongZ ? vSurface.x : vSurface.z) - width * 0.5;
    float side = width * 0.5 - abs(across);
    float kerb = width > 12.0 ? 2.2 : 0.0;
    if (side < kerb) return side < 0.25 ? vec3(0.55) : vec3(0.62, 0.61, 0.58);
    bool edge = side > kerb + 0.3 && side < kerb + 0.45;
    bool centre = abs(across) < 0.08 && fract(along / 6.0) < 0.5;
    return (edge || centre) ? vec3(0.86, 0.84, 0.76) : color;
}

void main() {
    vec3 color = vColor.rgb;
#ifdef PATTERNS
    // Built apart for the patterned meshes: every branch costs a software rasteriser.
    if (vEmissive.a > 1.5 && vEmissive.a < 2.5) color = facade(color, vShapeNormal);
    if (vEmissive.a > 2.5) color = road(color, vShapeNormal);
#endif
    if (vEmissive.a < 0.5 || vEmissive.a > 1.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        float diffuse = max(dot(n, uLightDirection), 0.0);
        float shadow = litShare();
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.15;
        color *= uAmbient + uLightColor * diffuse * shadow + vec3(rim) * uAmbient;
    }
    color += vEmissive.rgb;
    if (uFogRange.y > uFogRange.x) {
        float distance = length(vWorld - uCameraPosition);
        float fog = clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, fog);
    }
    fragColor = vec4(color, vColor.a);
}
)";

// Position and model columns sit at the same locations as in kMeshVertex, and the normal, colour
// and emissive locations are left unread. One vertex array can therefore feed both programs, as
// long as any change to these numbers is made in both sources.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// Nothing has to be written: the depth comes from gl_Position through the rasteriser. The empty
// stage is still needed, because OpenGL ES does not link a drawing program without a fragment
// shader.
constexpr std::string_view kShadowFragment = R"(
void main() {}
)";

// Builds a square that faces the camera by moving each corner along the camera's right and up
// axes. With unit axes and a size of 2, the corner (0.5, 0.5) lands one unit right and one unit up
// from the centre. vCorner is doubled to run from -1 to 1, so that a length of 1 marks the circle
// touching the square's sides.
constexpr std::string_view kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;     // -0.5 .. 0.5
layout(location = 1) in vec4 iPlacement;  // centre, size
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = iPlacement.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * iPlacement.w;
    vCorner = aCorner * 2.0;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Turns the square into a soft disc: full alpha up to 0.6 of the radius, half at 0.8, nothing from
// 1.0 outwards, so the square's corners are discarded. The colour is not multiplied by alpha, so
// the blending has to do that.
constexpr std::string_view kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float d = length(vCorner);
    float alpha = vColor.a * (1.0 - smoothstep(0.6, 1.0, d));
    if (alpha <= 0.003) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// Positions are in pixels from the top left with y down, hence the flipped sign of ndc.y. On a
// 1280 by 720 screen, (320, 180) gives ndc (-0.5, -0.5) and ends at (-0.5, 0.5), in the upper left
// quarter. Shape, size, border and style have to be equal on all corners of a quad: they are
// interpolated like the rest, but the fragment stage reads them as one value for the whole quad.
constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec2 aSize;
layout(location = 6) in vec4 aBorder;
layout(location = 7) in vec4 aStyle;
uniform vec2 uScreenSize;
out vec2 vLocal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vSize;
out vec4 vBorder;
out vec4 vStyle;
void main() {
    vBorder = aBorder;
    vStyle = aStyle;
    vLocal = aLocal;
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vSize = aSize;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Shapes: 0 rectangle, 1 rounded, 2 circle, 3 ring, 4 crosshair, 5 scope mask (with a shade),
// 6 gradient, 7 icon mask, 8 glyph, 9 panel (also a drawn picture's boxes and rings), 10
// vignette (clear in the middle, the colour at the edges). Fills: 0 none, 1 from the left, 2
// from the bottom, 3 clockwise from twelve o'clock.
constexpr std::string_view kUiFragment = R"(
in vec2 vLocal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vSize;
in vec4 vBorder;
in vec4 vStyle;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;

float edge(float signedDistance) { return clamp(0.5 - signedDistance, 0.0, 1.0); }

float roundBox(vec2 p, vec2 halfSize, float r) {
    vec2 q = abs(p) - (halfSize - r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// A panel: fill, border inside the edge, and a soft shadow below, all in one colour.
vec4 panel() {
    vec2 p = (vLocal - 0.5) * vSize;
    vec2 halfSize = vSize * 0.5;
    float r = min(vStyle.x, min(halfSize.x, halfSize.y));
    float d = roundBox(p, halfSize, r);
    float inside = edge(d);
    float onBorder = vStyle.y > 0.0 ? clamp(d + vStyle.y + 0.5, 0.0, 1.0) * vBorder.a : 0.0;
    vec3 rgb = mix(vColor.rgb, vBorder.rgb, onBorder);
    float a = inside * mix(vColor.a, 1.0, onBorder);
    float reach = vStyle.z;
    float shade = 0.0;
    if (reach > 0.0) {
        float ds = roundBox(p - vec2(0.0, reach * 0.35), halfSize, r);
        shade = (1.0 - smoothstep(-reach * 0.6, reach, ds)) * 0.5 * max(vColor.a, vBorder.a);
    }
    float total = a + shade * (1.0 - a);
    return vec4(total > 0.0 ? rgb * a / total : rgb, total);
}

float ellipseDistance(vec2 local, float radius) {
    vec2 q = (local - 0.5) * 2.0;
    float d = length(q);
    float pixels = max(fwidth(d), 1e-4);
    return (d - radius) / pixels;
}

float coverage(int shape) {
    vec2 p = (vLocal - 0.5) * vSize;  // pixels from the centre
    float shortSide = min(vSize.x, vSize.y);
    if (shape == 1) {
        float r = shortSide * 0.25;
        vec2 q = abs(p) - (vSize * 0.5 - r);
        return edge(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r);
    }
    if (shape == 2) return edge(ellipseDistance(vLocal, 1.0));
    if (shape == 3) return edge(ellipseDistance(vLocal, 1.0)) * (1.0 - edge(ellipseDistance(vLocal, 0.8)));
    if (shape == 4) {
        float thickness = max(2.0, shortSide * 0.015);
        float gap = shortSide * 0.06;
        float lines = max(edge(abs(p.x) - thickness * 0.5) * step(gap, abs(p.y)),
                          edge(abs(p.y) - thickness * 0.5) * step(gap, abs(p.x)));
        float centreDot = edge(length(p) - thickness);
        return max(lines, centreDot);
    }
    if (shape == 5) {
        // Outside the round window; its shade (style: width, strength) creeps in from the edge.
        float d = length(p) - shortSide * 0.5;
        float shade = vStyle.y * smoothstep(-max(vStyle.x, 1e-4), 0.0, d);
        return max(1.0 - edge(d), shade);
    }
    if (shape == 6) return vLocal.y;
    if (shape == 10) return smoothstep(0.45, 1.3, length((vLocal - 0.5) * 2.0));
    if (shape >= 7) return texture(uAtlas, vUv).r;
    return 1.0;
}

float filled(int method, float amount) {
    if (method == 1) return step(vLocal.x, amount);
    if (method == 2) return step(1.0 - vLocal.y, amount);
    if (method == 3) {
        vec2 q = vLocal - 0.5;
        float turn = atan(q.x, -q.y) / 6.2831853;  // clockwise from up, on a y-down screen
        if (turn < 0.0) turn += 1.0;
        return step(turn, amount);
    }
    return 1.0;
}

void main() {
    int shape = int(vShape.x + 0.5);
    vec4 color = shape == 9 ? panel() : vec4(vColor.rgb, vColor.a * coverage(shape));
    color.a *= filled(int(vShape.y + 0.5), vShape.z);
    if (color.a <= 0.002) discard;
    fragColor = color;
}
)";

// The sky: one triangle over the view at the far plane, so that only what no mesh covers is
// shaded; the colour follows the height of the view ray, with haze and the sun.
constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec2 aCorner;
out vec2 vNdc;
void main() {
    vNdc = aCorner;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

// The view ray runs from the pixel's point on the near plane to the one on the far plane, so the
// matrix must be the inverse of the one the meshes were drawn with. The square root makes the
// colour leave the horizon quickly: a ray with y = 0.25 is already halfway to the zenith colour.
// Below the horizon the darker haze is complete at y = -0.25. uToSun must have unit length, since
// its dot product with the ray is compared with a cosine. A zero uSunColor.a removes the glow as
// well as the disc.
constexpr std::string_view kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec4 uSunColor;   // a: 0 for no sun
uniform float uSunCosine; // of the disc's half angle
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, sqrt(up));
    // Below the horizon the haze darkens a little towards the ground.
    color = mix(color, uHorizon * 0.85, clamp(-ray.y * 4.0, 0.0, 1.0));
    float toward = max(dot(ray, uToSun), 0.0);
    float glow = pow(toward, 24.0) * 0.35 + pow(toward, 400.0) * 0.6;
    float disc = smoothstep(uSunCosine - 0.0004, uSunCosine + 0.0004, toward);
    color += uSunColor.rgb * uSunColor.a * (glow + disc);
    fragColor = vec4(color, 1.0);
}
)";

// Flat rectangles and gradients, filled or not: the bulk of a screen's area, kept cheap.
constexpr std::string_view kUiFlatFragment = R"(
in vec2 vLocal;
in vec4 vColor;
in vec4 vShape;
layout(location = 0) out vec4 fragColor;
void main() {
    int method = int(vShape.y + 0.5);
    float shown = method == 1 ? step(vLocal.x, vShape.z)
                : method == 2 ? step(1.0 - vLocal.y, vShape.z) : 1.0;
    float alpha = vColor.a * shown * (int(vShape.x + 0.5) == 6 ? vLocal.y : 1.0);
    if (alpha <= 0.002) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

// Returns a shader the caller must delete, or 0 with the driver's log in `error`. On success
// `error` is left as it was.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    // The pointer is only needed until glShaderSource returns, because GL keeps its own copy of
    // the text. The null length array below makes GL read up to the terminating zero that c_str()
    // provides.
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed byte keeps the buffer valid and terminated even when the driver reports
        // a log length of 0; the message is then empty.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = log.data();
        // Deleted only after the log has been read, since the log goes with the shader.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The order of the pieces matters: GLSL wants #version before everything else, and the defines
// must precede the body whose #if and #ifdef lines test them.
std::string shaderSource(ShaderDialect dialect, std::string_view body, std::string_view defines) {
    // GLSL ES gives fragment shaders no default precision for float, and gives sampler2DShadow
    // none in either stage, so without these lines the mesh fragment shader would not compile
    // there.
    std::string header = dialect == ShaderDialect::Desktop330
                             ? "#version 330 core\n"
                             : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                               "precision highp sampler2DShadow;\n";
    // The pieces are joined with nothing between them, so the header and any defines must end in a
    // newline of their own.
    return header + std::string(defines) + std::string(body);
}

// Has to be built with the text from meshDefines: the fragment source tests SHADOW_MODE with #if,
// and GLSL does not take an undefined name as 0. The set is made on the first call and the same
// object is returned from then on.
const ShaderSources& meshShaders() {
    static const ShaderSources s{"mesh", kMeshVertex, kMeshFragment};
    return s;
}
// For (2, true) this gives "#define SHADOW_MODE 2" and "#define PATTERNS", each on its own line.
// The shader treats any mode other than 0 and 1 as soft. Without patterns, facade and road
// instances are still lit but keep their plain colour.
std::string meshDefines(int shadowMode, bool patterns) {
    return "#define SHADOW_MODE " + std::to_string(shadowMode) + "\n" +
           (patterns ? "#define PATTERNS\n" : "");
}
// Neither stage tests a define, so one program serves whatever shadow mode the mesh programs use.
const ShaderSources& shadowShaders() {
    static const ShaderSources s{"shadow", kShadowVertex, kShadowFragment};
    return s;
}
const ShaderSources& particleShaders() {
    static const ShaderSources s{"particle", kParticleVertex, kParticleFragment};
    return s;
}
// The general program, which handles every shape number and fill. A panel is laid over its own
// black shadow: box alpha 0.6 over shade 0.5 gives 0.6 + 0.5 * 0.4 = 0.8, and the colour is scaled
// by 0.6 / 0.8, so that the result is again a colour not multiplied by alpha. In a clockwise fill,
// an amount of 0.25 shows the part from twelve to three o'clock.
const ShaderSources& uiShaders() {
    static const ShaderSources s{"ui", kUiVertex, kUiFragment};
    return s;
}
// The vertex stage puts the triangle at depth 1.0 exactly, the usual cleared value, so the depth
// test must let equal depths pass; a strict "less" would reject the whole sky.
const ShaderSources& skyShaders() {
    static const ShaderSources s{"sky", kSkyVertex, kSkyFragment};
    return s;
}
// Only for shapes 0 and 6 with fills 0 to 2. Any other shape would come out as a plain rectangle,
// and a clockwise fill would be shown whole; those need uiShaders. Both share kUiVertex, so the
// same vertex layout feeds either, and the outputs this fragment stage leaves unread are allowed.
const ShaderSources& uiFlatShaders() {
    static const ShaderSources s{"ui flat", kUiVertex, kUiFlatFragment};
    return s;
}

// Needs a current context. Returns a program the caller owns, or 0 with `error` naming the program
// and the stage that failed; nothing made on the way is left behind in either case. Both stages
// get the same defines.
GLuint buildProgram(const ShaderSources& sources, ShaderDialect dialect, std::string& error,
                    std::string_view defines) {
    const GLuint vertex =
        compile(GL_VERTEX_SHADER, shaderSource(dialect, sources.vertex, defines), error);
    if (!vertex) {
        // compile has put the bare driver log in `error`; this adds which source it came from, as
        // in "mesh vertex shader: ...".
        error = std::string(sources.name) + " vertex shader: " + error;
        return 0;
    }
    const GLuint fragment =
        compile(GL_FRAGMENT_SHADER, shaderSource(dialect, sources.fragment, defines), error);
    if (!fragment) {
        // The vertex shader already exists here and no program holds it yet, so it has to be
        // released by hand.
        glDeleteShader(vertex);
        error = std::string(sources.name) + " fragment shader: " + error;
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it: GL frees it once the program is deleted. Doing it
    // before the link check covers both the good and the failed path.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // Two stages that compile on their own can still fail here, for example when the fragment
    // stage reads an input that the vertex stage does not write or declares with another type.
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, log.data());
        error = std::string(sources.name) + " program: " + log.data();
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace longshot
