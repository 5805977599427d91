#pragma once

#include "SkinImage.h"

#include <QList>

namespace golf::art {

// Every file of the skin folder, each once (files the skin reads under two names are listed once).
class SkinCatalogue
{
public:
    static QList<SkinImage> all();
};

} // namespace golf::art
