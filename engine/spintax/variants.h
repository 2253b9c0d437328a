#pragma once

#include <string>
#include <vector>

#include "engine/spintax/bigcount.h"
#include "engine/spintax/spintemplate.h"

namespace quorvel {

class Random;

// The variants of a template are numbered 0 … count − 1 like the readings of
// an odometer: variant 0 takes the first alternative everywhere, the last
// group turns fastest, and variant count − 1 takes the last alternative
// everywhere.

// One variant, every group's alternative drawn with equal chances. Linear
// in the length of the variant.
std::string randomVariant(const SpinTemplate& t, Random& random);

// The variant numbered index; index must be below the count.
std::string variantAt(const SpinTemplate& t, const BigCount& index);

// n different variant numbers drawn uniformly from all of them, in the
// order drawn; n must not exceed the count. Two numbers never make the
// same choices, though alternatives that read alike can still give equal
// texts.
std::vector<BigCount> distinctVariantIndices(const SpinTemplate& t, size_t n, Random& random);

} // namespace quorvel
