#include "core/vocabulary.h"

#include "core/wording.h"

namespace {
// Indexed by Body.
constexpr std::array<const char*, kBodyCount> kBodyNames = {
    WORDING_NOOP("Himmelskörper", "Merkur"),
    WORDING_NOOP("Himmelskörper", "Venus"),
    WORDING_NOOP("Himmelskörper", "Mars"),
    WORDING_NOOP("Himmelskörper", "Jupiter"),
    WORDING_NOOP("Himmelskörper", "Saturn"),
    WORDING_NOOP("Himmelskörper", "Uranus"),
    WORDING_NOOP("Himmelskörper", "Neptun"),
    WORDING_NOOP("Himmelskörper", "Sonne"),
    WORDING_NOOP("Himmelskörper", "Mond"),
    WORDING_NOOP("Himmelskörper", "Pluto"),
    WORDING_NOOP("Himmelskörper", "Ceres"),
    WORDING_NOOP("Himmelskörper", "Erde")};

// Indexed by FollowTarget; the first entry, Nothing, has no item in the box.
constexpr std::array<const char*, kFollowBoxItems + 1> kFollowCaptions = {
    "",
    WORDING_NOOP("Folgen", "Sonne"),
    WORDING_NOOP("Folgen", "\"Gegensonne\""),
    WORDING_NOOP("Folgen", "Merkur"),
    WORDING_NOOP("Folgen", "Venus"),
    WORDING_NOOP("Folgen", "Mars"),
    WORDING_NOOP("Folgen", "Jupiter"),
    WORDING_NOOP("Folgen", "Saturn"),
    WORDING_NOOP("Folgen", "Uranus"),
    WORDING_NOOP("Folgen", "Neptun"),
    WORDING_NOOP("Folgen", "Pluto"),
    WORDING_NOOP("Folgen", "Ceres"),
    WORDING_NOOP("Folgen", "Mond"),
    WORDING_NOOP("Folgen", "Himmelsnordpol"),
    WORDING_NOOP("Folgen", "Himmelssüdpol"),
    WORDING_NOOP("Folgen", "Achse fest"),
    WORDING_NOOP("Folgen", "Zentrum unbew.")};
} // namespace

const char* BodyName(Body body) { return kBodyNames[static_cast<std::size_t>(body)]; }

std::optional<Body> BodyNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kBodyCount; ++i)
        if (name == kBodyNames[i])
            return static_cast<Body>(i);
    return std::nullopt;
}

std::optional<ObjectClass> ObjectClassOf(Body body)
{
    if (body == Body::Earth)
        return std::nullopt;
    return static_cast<ObjectClass>(static_cast<int>(body)); // the bodies head the list in Body's order
}

const char* ObjectClassCaption(ObjectClass objectClass)
{
    switch (objectClass) {
    case ObjectClass::DeepSky: return WORDING_NOOP("Objektklassen", "Nebel, Haufen");
    case ObjectClass::DeepSkyNames: return WORDING_NOOP("Objektklassen", "...Bezeichnung");
    default: return BodyName(static_cast<Body>(static_cast<int>(objectClass)));
    }
}

FollowTarget FollowTargetOfNumber(int number)
{
    return number >= 0 && number <= kFollowBoxItems ? static_cast<FollowTarget>(number) : FollowTarget::Nothing;
}

FollowTarget FollowTargetOfBoxItem(int itemIndex)
{
    return itemIndex >= 0 && itemIndex < kFollowBoxItems ? static_cast<FollowTarget>(itemIndex + 1) : FollowTarget::Nothing;
}

const char* FollowTargetCaption(FollowTarget target) { return kFollowCaptions[static_cast<std::size_t>(target)]; }

std::optional<Body> BodyFollowed(FollowTarget target)
{
    switch (target) {
    case FollowTarget::Sun: return Body::Sun;
    case FollowTarget::Mercury: return Body::Mercury;
    case FollowTarget::Venus: return Body::Venus;
    case FollowTarget::Mars: return Body::Mars;
    case FollowTarget::Jupiter: return Body::Jupiter;
    case FollowTarget::Saturn: return Body::Saturn;
    case FollowTarget::Uranus: return Body::Uranus;
    case FollowTarget::Neptune: return Body::Neptune;
    case FollowTarget::Pluto: return Body::Pluto;
    case FollowTarget::Ceres: return Body::Ceres;
    case FollowTarget::Moon: return Body::Moon;
    default: return std::nullopt;
    }
}

std::string BodyShownName(Body body) { return Wording("Himmelskörper", BodyName(body)); }

std::string ObjectClassShownCaption(ObjectClass objectClass)
{
    if (objectClass == ObjectClass::DeepSky || objectClass == ObjectClass::DeepSkyNames)
        return Wording("Objektklassen", ObjectClassCaption(objectClass));
    return BodyShownName(static_cast<Body>(static_cast<int>(objectClass)));
}

std::string FollowTargetShownCaption(FollowTarget target) { return Wording("Folgen", FollowTargetCaption(target)); }
