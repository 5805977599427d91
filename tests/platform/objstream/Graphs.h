#pragma once

// The graphs tests/reference/fvtest/FixtureWriter.java writes, built in C++.
// Keep the two in step.

#include "TestRecords.h"

#include <memory>
#include <vector>

namespace fvtest::graphs {

QString longText();

CardPtr fullCard();
CardPtr nullCard();
CardPtr textCard();
CardPtr matrixCard();
std::vector<std::shared_ptr<Scalars>> scalars();
// The five cards of vectors.ser; the second and fifth share one list.
std::vector<CardPtr> vectorCards();
std::shared_ptr<Derived> derived();
std::shared_ptr<Base> base();
std::shared_ptr<Playoff> playoff();

} // namespace fvtest::graphs
