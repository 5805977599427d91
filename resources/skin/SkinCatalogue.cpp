/*
 * Collects the whole skin by letting each art class append its entries to one list; the call order
 * is the order of writing and of the printed table.
 */
#include "SkinCatalogue.h"

#include "BackdropArt.h"
#include "BrandArt.h"
#include "ButtonArt.h"
#include "FacilityArt.h"
#include "PictureArt.h"
#include "ScoreMarkerArt.h"
#include "TreeIconArt.h"

namespace golf::art {

QList<SkinImage> SkinCatalogue::all()
{
    QList<SkinImage> images;
    ButtonArt::addTo(images);
    FacilityArt::addTo(images);
    ScoreMarkerArt::addTo(images);
    PictureArt::addTo(images);
    BrandArt::addTo(images);
    BackdropArt::addTo(images);
    TreeIconArt::addTo(images);
    return images;
}

} // namespace golf::art
