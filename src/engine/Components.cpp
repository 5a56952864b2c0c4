/*
 * Enters the engine's component types in a registry, each under a text name, so that code holding
 * only the name can reach the type. It keeps no state of its own and fills just the registry it is
 * given, so it has to run on a registry before these names are looked up there.
 */
#include "engine/Components.h"

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/skeleton/Figure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/MeshHolder.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TweenAnimation.h"

namespace tilewyrm {

// Each name is a literal that equals its class name. Renaming a class leaves the literal as it is,
// and changing the literal affects whatever still asks for the old name.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    // Column, Grid and Row have no include of their own name above; they come in through another
    // header, so dropping one that looks unused can break this list.
    registry.Add<Column>("Column");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<EventTrigger>("EventTrigger");
    registry.Add<Grid>("Grid");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<RectMask>("RectMask");
    registry.Add<Row>("Row");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<TweenAnimation>("TweenAnimation");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<FigureRenderer>("FigureRenderer");
    registry.Add<AnimatedFigure>("AnimatedFigure");
    registry.Add<UIFigure>("UIFigure");

    // Only the gallery uses these.
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<Camera>("Camera");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<MeshHolder>("MeshHolder");
    registry.Add<PolygonCollider>("PolygonCollider");
    // RenderTexture, too, arrives through a header with another name.
    registry.Add<RenderTexture>("RenderTexture");
    registry.Add<RigidBody>("RigidBody");
    registry.Add<Shadow>("Shadow");
}

}  // namespace tilewyrm
