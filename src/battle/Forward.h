#pragma once

/// The engine's types that the battle's headers only point at.
namespace Engine {
class Animator;
class Body;
class Button;
class Collider;
class Fog;
class Image;
class Material;
class ModelRenderer;
class ParticleEmitter;
class Rect;
class Renderer;
class Slider;
class Sound;
class Spline;
class Text;
class Texture;
}  // namespace Engine
