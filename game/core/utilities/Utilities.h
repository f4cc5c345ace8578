#pragma once

// Static helpers shared by every subsystem.
//
//   Delayed calls                 Invoke
//   Random choice                 RandomSign, RandomExcept(List), ChooseRandomObject,
//                                 ChooseRandomElements, WeightedRandom, PoolRandomElements, PopRandom
//   Lists and strings             Pop, RemoveIfExists, IndexOf,
//                                 RearrangeToMinimizeConsecutiveEqualNeighbors, IndexOfNth
//   Canvas positions              ViewportToCanvasPosition, WorldToCanvasPosition, ScreenToCanvasPosition
//   Scroll focusing               CalculateFocusedScrollPosition, FocusAtPoint, FocusOnItem, ...Routine
//   Numbers, vectors and layers   FormatNumber, RotateBy, IsBetween, Remap, GetPositive, EqualLayer,
//                                 GetFirstLayer, GetMaxEnumValue
//   Scene objects and meshes      GetMeshRenderersBounds, CreateMeshRendererMaterialInstances,
//                                 GetChildObjects, GetRootParent, GetHierarchyPath,
//                                 GetStickPositionOnColliders, SetInteractable, NormalizeScale,
//                                 DoParticle, ResizeImage, ImportJson
//   Easing curves                 Utilities::EasingFunctions
//
// Random sources: the engine's global generator (engine::Random) for most draws, Utilities::rng
// for WeightedRandom, and CollectionExt::random for PoolRandomElements.
//
// Lists here are std::vector (or any random-access range where only read); an empty list is an
// error where a value must be picked from it, and the messages are those the game logs.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonSerializer.h"
#include "engine/physics/LayerMask.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/utilities/CollectionExt.h"

namespace engine {
class Camera;
class Canvas;
class Material;
class MeshRenderer;
class ParticleSystem;
class Picture;
class RectTransform;
class ScrollRect;
class SceneObject;
class Transform;
} // namespace engine

namespace utilities_detail {
template <class F> struct IsStdFunction : std::false_type {};
template <class R, class... Args> struct IsStdFunction<std::function<R(Args...)>> : std::true_type {};
} // namespace utilities_detail

class Utilities {
public:
    // A serializable wrapper holding one list.
    template <class T> struct SerializableList {
        std::vector<T> list;
        static constexpr auto Fields() {
            return engine::JsonFields<SerializableList>("SerializableList",
                                                        engine::Field("list", &SerializableList::list));
        }
    };

    class EasingFunctions;

    // Delayed calls. The call belongs to `mb`: deactivating or destroying its object (or
    // disabling it) before the call is due drops the call, so `f` may capture `mb` itself.

    // Calls `f` once after `delay` seconds of game time; never inside Invoke itself (a delay of
    // 0 runs it in the next frame). An empty handle when `mb` cannot run routines.
    static engine::RoutineHandle Invoke(engine::Component& mb, std::function<void()> f, float delay);
    // Calls `f` once, the first time `predicate` holds: tested at once (so `f` may run before
    // Invoke returns) and then once per frame.
    static void Invoke(engine::Component& mb, std::function<void()> f, std::function<bool()> predicate);

    // Random choice

    // Weighted choice draws from it; seeded from the clock when the program starts.
    static inline engine::RandomGenerator rng{};

    static float RandomSign(); // -1 or +1
    // An integer in [min, max) other than `exception`; throws std::runtime_error when 1001 draws
    // all hit it.
    static int RandomExcept(int min, int max, int exception);
    static int RandomExceptList(int min, int max, std::span<const int> exceptions);

    // A uniformly drawn element; throws std::invalid_argument for an empty list.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> ChooseRandomObject(const List& objects);
    // A reproducible pick for the seed; the engine generator's sequence goes on afterwards as if
    // the pick had not happened.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> ChooseRandomObject(const List& objects, int randSeed);
    // The first `choiceAmount` elements of a shuffle of the list (all of them when it is shorter,
    // none for 0 or less).
    template <class T>
    static std::vector<T> ChooseRandomElements(const std::vector<T>& myList, int choiceAmount);
    // An element picked with probability proportional to its weight (Utilities::rng). The
    // source is walked twice and must give the same elements both times. Throws
    // std::logic_error "The source sequence is empty." for an empty source.
    template <std::ranges::forward_range Range, class Selector>
    static std::ranges::range_value_t<Range> WeightedRandom(const Range& source,
                                                            const Selector& weightSelector);
    // The deterministic half of WeightedRandom: the pick for a draw `fraction` in [0, 1).
    template <std::ranges::forward_range Range, class Selector>
    static std::ranges::range_value_t<Range>
    WeightedChoiceAt(const Range& source, const Selector& weightSelector, double fraction);
    // `amount` draws with repetition (CollectionExt::GetRandom); an empty list gives `amount`
    // default values.
    template <class T> static std::vector<T> PoolRandomElements(const std::vector<T>& myList, int amount);
    // Removes and returns a uniformly drawn element; throws std::invalid_argument for an empty list.
    template <class T> static T PopRandom(std::vector<T>& myList);

    // Lists and strings

    static constexpr const char* EmptyListMessage = "List is either null or has length of 0.";

    // Removes and returns the element at `index`; std::invalid_argument for an empty list,
    // std::out_of_range for an index outside it.
    template <class T> static T Pop(std::vector<T>& myList, int index);
    // Removes the first entry that is the same object as `element`, a destroyed object counting as
    // a missing one.
    template <class T>
    static bool RemoveIfExists(std::vector<engine::Handle<T>>& myList, const engine::Handle<T>& element);
    // Index of the first element for which the predicate holds, -1 when none.
    template <std::ranges::random_access_range List, class Predicate>
    static int IndexOf(const List& list, const Predicate& predicate);
    // Reorders the list so that fewer neighbours share a key: a forward pass swaps each repeat
    // with the next element of another key; when it runs out of such elements and
    // `shouldCheckForReversedVersion` is set, a backward pass does the same towards the front.
    // Equal neighbours may remain.
    template <class T, class Selector>
    static void RearrangeToMinimizeConsecutiveEqualNeighbors(std::vector<T>& lst, const Selector& selector,
                                                             bool shouldCheckForReversedVersion);
    // Position of occurrence `nth` (0 = first; occurrences may overlap) of `value`, -1 when there
    // are fewer; throws std::invalid_argument for a negative `nth`.
    static int IndexOfNth(std::string_view str, std::string_view value, int nth);

    // Canvas positions: measured from the canvas's centre in canvas units, z = 0.

    static engine::Vector3 ViewportToCanvasPosition(const engine::Canvas& canvas,
                                                    engine::Vector3 viewportPosition);
    // Through `camera`, or the main camera when none is given; throws std::logic_error when
    // there is neither.
    static engine::Vector3 WorldToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 worldPosition,
                                                 engine::Camera* camera = nullptr);
    static engine::Vector3 ScreenToCanvasPosition(const engine::Canvas& canvas,
                                                  engine::Vector3 screenPosition);

    // Scroll focusing. A focus point is in the content's units from its lower-left corner.
    // An axis that does not scroll, or whose content fits, keeps its current position.

    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          engine::Vector2 focusPoint);
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint);
    static void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);
    // Routines for the caller to start: they compute the target when started and then ease the
    // scroll position there (out-quadratic) over 1 / speed seconds of real time.
    static engine::Routine FocusAtPointRoutine(engine::ScrollRect& scrollView, engine::Vector2 focusPoint,
                                               float speed);
    static engine::Routine FocusOnItemRoutine(engine::ScrollRect& scrollView,
                                              const engine::RectTransform& item, float speed);

    // Numbers, vectors and layers

    // Short counter text that keeps three leading digits: 999, 1K, 1.23K, 12.3K, 123K, 1.23M, 2.5B.
    static std::string FormatNumber(std::int64_t num);
    // `v` turned counter-clockwise by `a` degrees (radians when `bUseRadians`).
    static engine::Vector2 RotateBy(engine::Vector2 v, float a, bool bUseRadians = false);
    static void RotateBy(engine::Vector2* v, float a, bool bUseRadians = false); // in place
    static bool IsBetween(float value, float start, float end);                  // inclusive, either order
    static float Remap(float value, float from1, float to1, float from2, float to2); // not clamped
    static engine::Vector3 GetPositive(engine::Vector3 v);
    // Whether the mask holds the layer (taken modulo 32).
    static bool EqualLayer(int layer, engine::LayerMask mask);
    // The highest layer in the mask, -1 for an empty one.
    static int GetFirstLayer(engine::LayerMask mask);
    // The largest integer value; throws std::invalid_argument for no values.
    template <std::ranges::input_range Values>
    requires std::is_enum_v<std::ranges::range_value_t<Values>>
    static int GetMaxEnumValue(const Values& values);

    // Scene objects, meshes and materials

    // The world box around every renderer, starting from the first one's; throws
    // std::out_of_range for none.
    static engine::Bounds GetMeshRenderersBounds(std::span<engine::MeshRenderer* const> renderers);
    // The same, starting from an empty box at the world origin, which is always inside.
    static engine::Bounds GetMeshRenderersBoundsFromOrigin(std::span<engine::MeshRenderer* const> renderers);
    // The renderers' local boxes joined as if they shared one space, starting from an empty box
    // at the origin.
    static engine::Bounds GetMeshRenderersLocalBounds(std::span<engine::MeshRenderer* const> renderers);
    // Gives every material slot of every renderer its own new copy of its material; returns the
    // copies in renderer and slot order.
    static std::vector<std::shared_ptr<engine::Material>>
    CreateMeshRendererMaterialInstances(std::span<engine::MeshRenderer* const> renderers);
    // The same for the first slot of each renderer only.
    static std::vector<std::shared_ptr<engine::Material>>
    CreateMeshRendererFirstMaterialInstances(std::span<engine::MeshRenderer* const> renderers);
    // The parent's object followed by its direct children's objects.
    static std::vector<engine::SceneObject*> GetChildObjects(const engine::Transform& parent);
    // The top-most ancestor; nullptr for a transform without a parent.
    static engine::Transform* GetRootParent(const engine::Transform& transform);
    // "/Root/Child/Self"; throws std::invalid_argument for a missing object.
    static std::string GetHierarchyPath(const engine::SceneObject* obj);
    template <class T>
    requires std::derived_from<T, engine::Component>
    static std::string GetHierarchyPath(const T* component);
    // The closest point to `initialPosition` on any of the colliders (anything with
    // ClosestPoint(Vector3), or pointers to it); `initialPosition` itself for none.
    template <std::ranges::input_range Colliders>
    static engine::Vector3 GetStickPositionOnColliders(const Colliders& colliders,
                                                       engine::Vector3 initialPosition);
    // Sets whether the object blocks pointer rays, through its canvas group (added when missing).
    static void SetInteractable(engine::RectTransform& rect, bool value);
    // Scales the object so that the size of its renderers' world box has the length
    // `targetUnitSize`, keeping its position; logs an error and changes nothing for a missing
    // object or one without mesh renderers.
    static void NormalizeScale(engine::SceneObject* obj, float targetUnitSize);
    static constexpr float KeepParticle = -1.0f;
    // Instantiates a particle-effect template, places and scales it, plays it and destroys it
    // after `killDelay` seconds (never for KeepParticle); tags it "destroyOnInit".
    static engine::ParticleSystem* DoParticle(std::string_view particleTemplate, engine::Vector3 position,
                                              engine::Quaternion rotation, float scaleMutipilier,
                                              float killDelay, engine::Transform* parent,
                                              bool worldPositionsStays);
    // The picture scaled to targetX x targetY with bilinear filtering; Require: positive sizes.
    static engine::Picture ResizeImage(const engine::Picture& texture, int targetX, int targetY);
    // A JSON resource (Resources::LoadJson) read into a new T; values that do not fit are logged.
    template <class T> static engine::Result<T> ImportJson(std::string_view resourcePath);

private:
    static engine::Routine LerpToScrollPositionRoutine(engine::Handle<engine::ScrollRect> scrollView,
                                                       engine::Vector2 targetNormalizedPos, float speed);
    static engine::Routine FocusAtPointRoutineBody(engine::Handle<engine::ScrollRect> scrollView,
                                                   engine::Vector2 focusPoint, float speed);
    static engine::Routine FocusOnItemRoutineBody(engine::Handle<engine::ScrollRect> scrollView,
                                                  engine::Handle<engine::RectTransform> item, float speed);
    static std::string HierarchyPathOf(const engine::SceneObject& obj);

    [[noreturn]] static void ThrowNullArgument(const char* name);
    static constexpr const char* EmptyChoiceMessage =
        "Argument list to choose random element from can't be empty (Count == 0).";

    // Whether a callable argument is null (function pointers and std::function can be).
    template <class F> static bool IsMissing(const F& f) {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> ||
                      utilities_detail::IsStdFunction<F>::value) {
            return !f;
        } else {
            return false;
        }
    }
};

// Easing curves of t in 0..1. Each family's Out curve is 1 - In(1 - t) and its InOut curve
// In(2t) / 2 below 0.5 and 1 - In(2(1 - t)) / 2 from there; Elastic and Bounce are defined by
// their Out curves.
class Utilities::EasingFunctions {
public:
    static float Linear(float t);
    static float InQuad(float t);
    static float OutQuad(float t);
    static float InOutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InOutQuint(float t);
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InExpo(float t); // 2^-10 at 0, not 0
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    static float InBack(float t);
    static float OutBack(float t);
    static float InOutBack(float t);
    static float InBounce(float t);
    static float OutBounce(float t);
    static float InOutBounce(float t);
};

// Templates

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Utilities::ChooseRandomObject(const List& objects) {
    const auto count = std::ranges::size(objects);
    if (count == 0) throw std::invalid_argument(EmptyChoiceMessage);
    return *(std::ranges::begin(objects) + engine::Random::Range(0, static_cast<int>(count)));
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Utilities::ChooseRandomObject(const List& objects, int randSeed) {
    const auto count = std::ranges::size(objects);
    if (count == 0) throw std::invalid_argument(EmptyChoiceMessage);
    engine::RandomGenerator& generator = engine::Random::Generator();
    const engine::RandomGenerator saved = generator;
    generator.Seed(static_cast<std::uint32_t>(randSeed));
    const int index = generator.NextInt(0, static_cast<int>(count));
    generator = saved;
    return *(std::ranges::begin(objects) + index);
}

template <class T>
std::vector<T> Utilities::ChooseRandomElements(const std::vector<T>& myList, int choiceAmount) {
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(myList.size());
    for (std::size_t i = 0; i < myList.size(); ++i)
        keyed.emplace_back(engine::Random::Value(), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t take =
        choiceAmount <= 0 ? 0 : std::min(myList.size(), static_cast<std::size_t>(choiceAmount));
    std::vector<T> chosen;
    chosen.reserve(take);
    for (std::size_t i = 0; i < take; ++i)
        chosen.push_back(myList[keyed[i].second]);
    return chosen;
}

template <std::ranges::forward_range Range, class Selector>
std::ranges::range_value_t<Range> Utilities::WeightedRandom(const Range& source,
                                                            const Selector& weightSelector) {
    if (IsMissing(weightSelector)) ThrowNullArgument("weightSelector");
    return WeightedChoiceAt(source, weightSelector, rng.NextDouble());
}

template <std::ranges::forward_range Range, class Selector>
std::ranges::range_value_t<Range>
Utilities::WeightedChoiceAt(const Range& source, const Selector& weightSelector, double fraction) {
    if (IsMissing(weightSelector)) ThrowNullArgument("weightSelector");
    double sum = 0.0;
    for (const auto& element : source)
        sum += static_cast<double>(std::invoke(weightSelector, element));
    const double target = sum * fraction;
    double running = 0.0;
    for (const auto& element : source) {
        running += static_cast<double>(std::invoke(weightSelector, element));
        if (target <= running) return element;
    }
    throw std::logic_error("The source sequence is empty.");
}

template <class T> std::vector<T> Utilities::PoolRandomElements(const std::vector<T>& myList, int amount) {
    std::vector<T> pooled;
    if (amount <= 0) return pooled;
    pooled.reserve(static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i)
        pooled.push_back(Quadrelin::Core::Runtime::CollectionExt::GetRandom(myList));
    return pooled;
}

template <class T> T Utilities::PopRandom(std::vector<T>& myList) {
    if (myList.empty()) throw std::invalid_argument(EmptyListMessage);
    return Pop(myList, engine::Random::Range(0, static_cast<int>(myList.size())));
}

template <class T> T Utilities::Pop(std::vector<T>& myList, int index) {
    if (myList.empty()) throw std::invalid_argument(EmptyListMessage);
    if (index < 0 || static_cast<std::size_t>(index) >= myList.size())
        throw std::out_of_range(
            "Index was out of range. Must be non-negative and less than the size of the list.");
    T element = std::move(myList[static_cast<std::size_t>(index)]);
    myList.erase(myList.begin() + index);
    return element;
}

template <class T>
bool Utilities::RemoveIfExists(std::vector<engine::Handle<T>>& myList, const engine::Handle<T>& element) {
    const T* target = element.Get();
    for (auto it = myList.begin(); it != myList.end(); ++it) {
        if (it->Get() != target) continue;
        myList.erase(it);
        return true;
    }
    return false;
}

template <std::ranges::random_access_range List, class Predicate>
int Utilities::IndexOf(const List& list, const Predicate& predicate) {
    if (IsMissing(predicate)) ThrowNullArgument("predicate");
    int index = 0;
    for (const auto& element : list) {
        if (std::invoke(predicate, element)) return index;
        ++index;
    }
    return -1;
}

template <class T, class Selector>
void Utilities::RearrangeToMinimizeConsecutiveEqualNeighbors(std::vector<T>& lst, const Selector& selector,
                                                             bool shouldCheckForReversedVersion) {
    const std::size_t count = lst.size();
    if (count < 3) return;
    const auto key = [&](std::size_t i) { return std::invoke(selector, lst[i]); };

    bool forwardFailed = false;
    for (std::size_t i = 1; i < count && !forwardFailed; ++i) {
        if (!(key(i - 1) == key(i))) continue;
        std::size_t j = i + 1;
        while (j < count && key(j) == key(i - 1))
            ++j;
        if (j < count) {
            std::swap(lst[i], lst[j]);
        } else {
            forwardFailed = true;
        }
    }
    if (!forwardFailed || !shouldCheckForReversedVersion) return;

    for (std::size_t i = count - 1; i-- > 0;) {
        if (!(key(i + 1) == key(i))) continue;
        std::size_t j = i;
        bool found = false;
        while (j-- > 0) {
            if (!(key(j) == key(i + 1))) {
                found = true;
                break;
            }
        }
        if (!found) return;
        std::swap(lst[i], lst[j]);
    }
}

template <std::ranges::input_range Values>
requires std::is_enum_v<std::ranges::range_value_t<Values>>
int Utilities::GetMaxEnumValue(const Values& values) {
    bool any = false;
    int largest = std::numeric_limits<int>::min();
    for (const auto& value : values) {
        largest = std::max(largest, static_cast<int>(value));
        any = true;
    }
    if (!any) throw std::invalid_argument("At least one enum value must be provided");
    return largest;
}

template <class T>
requires std::derived_from<T, engine::Component> std::string Utilities::GetHierarchyPath(const T* component) {
    if (component == nullptr) throw std::invalid_argument("Component is null");
    return HierarchyPathOf(component->Owner());
}

template <std::ranges::input_range Colliders>
engine::Vector3 Utilities::GetStickPositionOnColliders(const Colliders& colliders,
                                                       engine::Vector3 initialPosition) {
    engine::Vector3 best = initialPosition;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& collider : colliders) {
        const engine::Vector3 point = [&] {
            if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(collider)>>) {
                return collider->ClosestPoint(initialPosition);
            } else {
                return collider.ClosestPoint(initialPosition);
            }
        }();
        const float distance = (point - initialPosition).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

template <class T> engine::Result<T> Utilities::ImportJson(std::string_view resourcePath) {
    engine::Result<engine::Json> json = engine::Resources::LoadJson(resourcePath);
    if (!json) return engine::Result<T>::Fail(json.ErrorMessage());
    T record{};
    for (const engine::JsonProblem& problem : engine::ApplyJson(json.Value(), record))
        engine::Log::Warning(engine::Str("ImportJson '", resourcePath, "': ", engine::Describe(problem)));
    return record;
}
