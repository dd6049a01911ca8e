// The pictures' keys and hints.
#include "game/PictureKeys.h"

#include <array>

namespace {

struct PictureKey {
    ClickablePicture picture;
    int functionKey;
    const char* hint;
};

constexpr std::array<PictureKey, 4> kKeys = {{
    {ClickablePicture::FiftyImage_b, 2, "Dators dzēš divas nepareizas atbildes"},
    {ClickablePicture::PhoneImage_b, 3, "Piezvani, un varbūt kāds pateiks pareizo atbildi"},
    {ClickablePicture::HalImage_b, 4, "Palīdzība no skatītāju zāles"},
    {ClickablePicture::Im, 5, "Jūs jebkurā brīdī varat paņemt naudu"},
}};

const PictureKey& KeyOf(ClickablePicture picture)
{
    return kKeys[static_cast<std::size_t>(picture)];
}

} // namespace

int FunctionKeyOf(ClickablePicture picture)
{
    return KeyOf(picture).functionKey;
}

std::optional<ClickablePicture> PictureOfFunctionKey(int functionKey)
{
    for (const PictureKey& key : kKeys)
        if (key.functionKey == functionKey)
            return key.picture;
    return std::nullopt;
}

std::string KeyName(ClickablePicture picture)
{
    return "F" + std::to_string(FunctionKeyOf(picture));
}

std::string HintOf(ClickablePicture picture)
{
    return std::string(KeyOf(picture).hint) + " (" + KeyName(picture) + ")";
}
