/*
 * Assembles GLSL programs out of shared text, one of two vertex and fragment pairs, and a
 * `#define` for each feature, then makes them current with their values. `Use` looks up the
 * program for a set of features, has it built if it is new, and uploads the view's and the draw's
 * values as plain arrays of vectors. `SetInputs` describes the bound buffer to the input locations
 * that the vertex shaders declare. The C++ structs, the macros over `view` and `draw`, and the
 * input locations have to change together, since they are matched by position alone.
 */
#include "engine/render/Shaders.h"

#include <map>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/GpuName.h"

namespace Engine::Shaders {
namespace {

// `MESH` is absent because it picks the shader bodies in `Build` and is never tested in GLSL. A
// feature left out of this table would still get a program of its own, but its `#ifdef` would stay
// off.
constexpr std::pair<Feature, std::string_view> FEATURE_NAMES[] = {{TEXTURED, "TEXTURED"},
                                                                  {CUTOUT, "CUTOUT"},
                                                                  {FOGGED, "FOGGED"},
                                                                  {LIT, "LIT"},
                                                                  {SHINY, "SHINY"},
                                                                  {MODEL_MAPPED, "MODEL_MAPPED"},
                                                                  {DISTANCE_FIELD, "DISTANCE_FIELD"},
                                                                  {SEE_THROUGH, "SEE_THROUGH"}};

// Colours leave every program premultiplied by their alpha.
constexpr std::string_view COMMON = R"(
precision highp float;
precision highp sampler2D;

uniform vec4 view[15];
#define TO_CLIP mat4(view[0], view[1], view[2], view[3])
#define EYE view[4].xyz
#define TO_LIGHT view[5].xyz
#define LIGHT view[6].rgb
#define SHADE view[7].rgb
#define RIM_LIGHT view[8].rgb
#define DISTANCE_THIN view[9]
#define DISTANCE_THICK view[10]
#define HEIGHT_THIN view[11]
#define HEIGHT_THICK view[12]
#define HAZE view[13].rgb
#define FOG_RANGES view[14]

uniform vec4 draw[4];
#define TINT draw[0]
#define COVER draw[1]
#define MAPPING draw[2]
#define GLOSS draw[3].x
#define RIM draw[3].y
#define GRAYSCALE draw[3].z
#define COVERAGE draw[3].w

vec3 Grayed(vec3 color, float amount) { return mix(color, vec3(dot(color, vec3(0.3, 0.55, 0.15))), amount); }

// The fog between the eye and a point, as a premultiplied layer. `nearness` is 1 over its distance.
vec4 FogBefore(vec3 fromEye, float nearness) {
  float range = dot(fromEye, fromEye) * nearness;
  vec2 depth = clamp((vec2(range, EYE.y + fromEye.y) - FOG_RANGES.xz) * FOG_RANGES.yw, 0.0, 1.0);
  vec2 density = depth * depth * (3.0 - 2.0 * depth) * vec2(DISTANCE_THICK.a, HEIGHT_THICK.a);
  vec3 far = mix(DISTANCE_THIN.rgb, DISTANCE_THICK.rgb, depth.x);
  far = mix(far, HAZE, clamp(fromEye.y * nearness * (1.0 / HAZE_HEIGHT), 0.0, 1.0));
  vec3 low = mix(HEIGHT_THIN.rgb, HEIGHT_THICK.rgb, depth.y);
  return mix(vec4(low, 1.0) * density.y, vec4(far, 1.0), density.x);
}
)";

// Each bone is three texels, the rows of an affine matrix: with 256 bones to a row, bone 300
// starts at texel 132 of row 1. The mask that finds the column needs `BONES_PER_ROW` to be a power
// of two. `traits` arrives as 0..1, so the bone's number is scaled back by 255 and rounded. The
// sign of the determinant turns normals the right way again under a mirroring bone. For the tint,
// a green of 1 applies it once, 0.8 goes 60% of the way to its square, and 2/3 or less reaches it.
constexpr std::string_view MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits;  // bone, tint, glow, gloss
layout(location = 4) in vec4 instanceColor;
layout(location = 5) in vec4 instanceCover;
layout(location = 6) in float firstBone;
uniform sampler2D bones;

out vec3 vFromEye;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec3 vFinish;  // how much texture, glow, gloss
#ifdef MODEL_MAPPED
out vec3 vModelPosition;
out vec3 vModelNormal;
#endif

void main() {
  int bone = int(firstBone + traits.x * 255.0 + 0.5);
  ivec2 texel = ivec2((bone & (BONES_PER_ROW - 1)) * 3, bone / BONES_PER_ROW);
  vec4 x = texelFetch(bones, texel, 0);
  vec4 y = texelFetch(bones, texel + ivec2(1, 0), 0);
  vec4 z = texelFetch(bones, texel + ivec2(2, 0), 0);
  vec3 world = vec4(position, 1.0) * mat3x4(x, y, z);
  gl_Position = TO_CLIP * vec4(world, 1.0);
  vFromEye = world - EYE;

  // Cofactors keep normals upright under uneven scale.
  mat3 cofactors = mat3(cross(y.xyz, z.xyz), cross(z.xyz, x.xyz), cross(x.xyz, y.xyz));
  vNormal = normal * cofactors * sign(dot(x.xyz, cofactors[0]));

  // A darker piece takes the tint more than once, which makes it richer where it would turn muddy.
  vec3 tint = TINT.rgb * mix(vec3(1.0), TINT.rgb, min((1.0 - color.g) * 3.0, 1.0));
  vec3 paint = color.rgb * mix(vec3(1.0), tint, traits.y) * instanceColor.rgb;
  paint = mix(mix(Grayed(paint, GRAYSCALE), COVER.rgb, COVER.a), instanceCover.rgb, instanceCover.a);
  float uncovered = (1.0 - COVER.a) * (1.0 - instanceCover.a);
  vColor = vec4(paint, color.a * TINT.a * instanceColor.a);
  vFinish = vec3(traits.yz * uncovered, GLOSS + traits.w * uncovered);
#ifdef MODEL_MAPPED
  vModelPosition = position;
  vModelNormal = normal;
#endif
}
)";

// A face counts as a floor or ceiling once its normal's y is at least half the larger of x and z,
// so (0.8, 0.6, 0) is mapped from above. Cut-out and see-through texels are divided by their alpha
// because they are premultiplied, with a floor of 0.004 against dividing by zero. Fog is laid on
// after lighting, and its own light is scaled by `COVERAGE`, so that a draw which only adds light
// is dimmed by fog without adding the fog's colour too.
constexpr std::string_view MESH_FRAGMENT = R"(
in vec3 vFromEye;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec3 vFinish;
#ifdef MODEL_MAPPED
in vec3 vModelPosition;
in vec3 vModelNormal;
#endif
uniform sampler2D picture;
out vec4 result;

// Flat along the axis that the face is most turned to.
vec2 Projected(vec3 point, vec3 normal) {
  vec3 lean = abs(normal);
  if (lean.y * 2.0 >= max(lean.x, lean.z)) return vec2(point.x, -point.z);
  return vec2(lean.x > lean.z ? point.z * sign(normal.x) : -point.x * sign(normal.z), -point.y);
}

vec3 Lit(vec3 paint, vec3 normal, vec3 toEye) {
  // Light wraps well round the form, and shade deepens a colour in place of greying it.
  vec3 squared = paint * paint;
  vec3 shade = SHADE + 0.42 * (squared - dot(squared, vec3(1.0 / 3.0)));
  vec3 color = paint * mix(shade, LIGHT, smoothstep(-0.35, 0.85, dot(normal, TO_LIGHT)));

#ifdef SHINY
  // Floors are seen edge-on all the time, and take no rim.
  float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  float rim = edge * edge * edge * RIM * clamp((1.0 - normal.y) * 12.0, 0.0, 1.0) * (1.3 + 0.7 * normal.y);
  color = mix(color, RIM_LIGHT * (0.55 + 0.6 * paint), min(rim, 1.0));

  float highlight = smoothstep(0.9, 0.995, dot(normal, normalize(TO_LIGHT + toEye)));
  color += highlight * highlight * highlight * vFinish.z * 0.8 * LIGHT;
#endif
  return mix(color, paint, vFinish.y);
}

void main() {
  vec4 color = vColor;
  float nearness = inversesqrt(dot(vFromEye, vFromEye));
#ifdef TEXTURED
#ifdef MODEL_MAPPED
  vec2 uv = Projected(vModelPosition, vModelNormal) * MAPPING.xy + 0.5;
#else
  vec2 uv = Projected(EYE + vFromEye, vNormal) * MAPPING.xy;
#endif
  vec4 texel = mix(vec4(1.0), texture(picture, uv + MAPPING.zw, -0.8), vFinish.x);
#if defined(CUTOUT) || defined(SEE_THROUGH)
  texel.rgb /= max(texel.a, 0.004);
#endif
  color *= texel;
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
#endif
#ifdef LIT
  color.rgb = Lit(color.rgb, normalize(vNormal), vFromEye * -nearness);
#endif
#ifdef FOGGED
  vec4 fog = FogBefore(vFromEye, nearness);
  color.rgb = color.rgb * (1.0 - fog.a) + fog.rgb * COVERAGE;
#endif
#ifdef SEE_THROUGH
  result = vec4(color.rgb, COVERAGE) * color.a;
#else
  result = vec4(color.rgb, 1.0);
#endif
}
)";

// Fog is worked out per vertex and passed on flat, so a whole triangle takes the fog of one of its
// corners. See-through colours are only faded here, as what lies behind them carries its own fog;
// the others get the fog's colour in the fragment shader. An outline of no width is made fully
// transparent, or its colour would bleed into the soft edge of the glyph.
constexpr std::string_view FLAT_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec3 traits;  // edge, outline width, grayscale

out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
flat out vec3 vTraits;
flat out vec4 vFog;

void main() {
  gl_Position = TO_CLIP * vec4(position, 1.0);
  vUv = uv;
  vColor = vec4(color.rgb, 1.0) * color.a;
  vOutline = traits.y > 0.0 ? vec4(outlineColor.rgb, 1.0) * outlineColor.a : vec4(0.0);
  vTraits = traits;
  vFog = vec4(0.0);
#ifdef FOGGED
  vFog = FogBefore(position - EYE, 1.0 / max(distance(position, EYE), 0.001));
#ifdef SEE_THROUGH
  vColor *= 1.0 - vFog.a;
  vOutline *= 1.0 - vFog.a;
#endif
#endif
}
)";

// In a distance field, `inside` is 0 on the edge, and dividing it by its change per pixel gives an
// edge about one pixel wide at any size: 0 is half covered, and half a step further in is fully
// covered. The floor under `perPixel` prevents a division by zero where the field is level.
// Cut-out colours are divided by their alpha because they are written as opaque.
constexpr std::string_view FLAT_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
flat in vec3 vTraits;
flat in vec4 vFog;
uniform sampler2D picture;
out vec4 result;

void main() {
  vec4 color = vColor;
#if defined(DISTANCE_FIELD)
  float inside = texture(picture, vUv).r - vTraits.x;
  float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))) * 1.15, 0.002);
  vec2 covered = clamp(vec2(inside, inside + vTraits.y) / perPixel + 0.5, 0.0, 1.0);
  color = mix(vOutline * covered.y, vColor, covered.x);
#elif defined(TEXTURED)
  color *= texture(picture, vUv, -0.4);
  color.rgb = Grayed(color.rgb, vTraits.z);
#endif
#ifdef CUTOUT
  if (color.a < 0.5) discard;
  color /= color.a;
#endif
#ifdef SEE_THROUGH
  result = vec4(color.rgb, color.a * COVERAGE);
#else
  result = vec4(color.rgb * (1.0 - vFog.a) + vFog.rgb, 1.0);
#endif
}
)";

// The structs are uploaded as raw memory, so their sizes must equal `view[15]` and `draw[4]` in
// `COMMON`. This checks the size only: swapping two colours would compile and still feed the wrong
// macros.
static_assert(sizeof(ViewValues) == 15 * sizeof(Vec4) && sizeof(DrawValues) == 4 * sizeof(Vec4));

// A location stays -1 if the linked program doesn't use that array, and OpenGL ignores uploads to
// -1.
struct Program {
  GpuName name{GpuName::Kind::Program};
  GLint view = -1, draw = -1;
};

// Works for shaders and programs alike, as their query functions take the same arguments. A
// failure is only logged, and the caller carries on with the broken object.
void ReportFault(GLuint name, GLenum step, auto getStatus, auto getLog) {
  GLint hasSucceeded = 0;
  getStatus(name, step, &hasSucceeded);
  if (hasSucceeded) return;
  char report[1024] = {};
  getLog(name, sizeof report, nullptr, report);
  Log::Error("[Shaders] a program cannot be built: {}", report);
}

void Attach(GLuint program, GLenum stage, unsigned features, std::string_view body) {
  // The version has to be the very first line, and the constants must come before the text that
  // uses them. `{:f}` keeps a decimal point, since GLSL ES won't turn an integer into a float by
  // itself.
  std::string source =
      fmt::format("#version 300 es\n#define BONES_PER_ROW {}\n#define HAZE_HEIGHT {:f}\n", BONES_PER_ROW, HAZE_HEIGHT);
  for (const auto& [feature, name] : FEATURE_NAMES) {
    if (features & feature) source += fmt::format("#define {}\n", name);
  }
  source.append(COMMON).append(body);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  ReportFault(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

void Build(Program& program, unsigned features) {
  const GLuint name = program.name.Get();
  Attach(name, GL_VERTEX_SHADER, features, features & MESH ? MESH_VERTEX : FLAT_VERTEX);
  Attach(name, GL_FRAGMENT_SHADER, features, features & MESH ? MESH_FRAGMENT : FLAT_FRAGMENT);
  glLinkProgram(name);
  ReportFault(name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  // `glUniform1i` acts on the current program, so this comes first. The texture units are stored
  // in the program and need setting just once; flat programs have no `bones`, and that call then
  // does nothing.
  glUseProgram(name);
  glUniform1i(glGetUniformLocation(name, "picture"), PICTURE_UNIT);
  glUniform1i(glGetUniformLocation(name, "bones"), BONES_UNIT);
  program.view = glGetUniformLocation(name, "view");
  program.draw = glGetUniformLocation(name, "draw");
}

void SetValues(GLint location, const auto& values) {
  glUniform4fv(location, sizeof values / sizeof(Vec4), reinterpret_cast<const float*>(&values));
}

}  // namespace

// The raw bits are the key, so even a bit that changes nothing, such as `LIT` without `MESH`,
// leads to another program. Uniforms belong to a program, hence both sets are sent again on each
// call.
void Use(unsigned features, const ViewValues& view, const DrawValues& draw) {
  static std::map<unsigned, Program> programs;
  Program& program = programs[features];
  if (!program.name.Exists()) Build(program, features);
  glUseProgram(program.name.Get());
  SetValues(program.view, view);
  SetValues(program.draw, draw);
}

void SetInputs(int first, size_t stride, std::initializer_list<Input> inputs, bool isPerInstance) {
  for (GLuint location = first; const Input& input : inputs) {
    const bool isByte = input.type == Input::Byte;
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reads as 1.0 in the shader. The last argument is an offset into
    // the buffer bound at this moment, which must therefore be bound before the call.
    glVertexAttribPointer(location, input.count, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte, stride,
                          reinterpret_cast<const void*>(input.offset));
    // A divisor of 1 moves on once per instance and 0 once per vertex.
    glVertexAttribDivisor(location++, isPerInstance);
  }
}

}  // namespace Engine::Shaders
