// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' keys and hints.
#include "game/PictureKeys.h"

#include <array>

namespace velmora {

namespace {

struct PictureKey {
    ClickablePicture picture;
    int functionKey;
    const char* hint;
};

// keyOf indexes this array by the enum's value, so the order must follow ClickablePicture. The
// keys run F2 to F5 in turn.
constexpr std::array<PictureKey, 4> kKeys = {{
    {ClickablePicture::FiftyFiftyPicture, 2, "Dators dzēš divas nepareizas atbildes"},
    {ClickablePicture::PhonePicture, 3, "Piezvani, un varbūt kāds pateiks pareizo atbildi"},
    {ClickablePicture::AudiencePicture, 4, "Palīdzība no skatītāju zāles"},
    {ClickablePicture::MoneyBag, 5, "Jūs jebkurā brīdī varat paņemt naudu"},
}};

const PictureKey& keyOf(ClickablePicture picture)
{
    return kKeys[static_cast<std::size_t>(picture)];
}

} // namespace

int functionKeyOf(ClickablePicture picture)
{
    return keyOf(picture).functionKey;
}

std::optional<ClickablePicture> pictureOfFunctionKey(int functionKey)
{
    // The four entries are searched in order; any other key, such as 1 for F1, gives nullopt.
    for (const PictureKey& key : kKeys)
        if (key.functionKey == functionKey)
            return key.picture;
    return std::nullopt;
}

std::string keyName(ClickablePicture picture)
{
    return "F" + std::to_string(functionKeyOf(picture));
}

std::string hintOf(ClickablePicture picture)
{
    // The hint is followed by the key's name in brackets, e.g. the money bag's hint ends with "
    // (F5)".
    return std::string(keyOf(picture).hint) + " (" + keyName(picture) + ")";
}

} // namespace velmora
