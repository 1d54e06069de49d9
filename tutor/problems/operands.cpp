#include "tutor/problems/operands.hpp"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "common/errors.hpp"
#include "tutor/problems/draw_arithmetic.hpp"
#include "tutor/problems/texts.hpp"

namespace tutor {

using common::floorOf;
using common::store;
using common::Wide;

namespace {

// Some settings can never meet the relations between the operands (a seed below 2 with
// positive numbers only, where F always equals B; hundredths with a small seed, where I
// stays below A). Each failed relation sends the draw back; after maxOperandGoBacks
// go-backs in one call the settings are taken as impossible and error 5 is raised.
//
// The bound sits above the longest run of go-backs measured for settings that do succeed.
// The random source repeats, so a setting that succeeds does so within a fixed longest run.
// The rarest whole-number seeds found: hundredths, positive only, seed 101 needs about
// 520,000 go-backs on average and 1.52 million at most (over 1,500 calls in a row and 600
// random starting states); seed 102 at most 300,000; hundredths with signs, seed 63, at
// most 180,000; tenths, positive only, seed 11, at most 5,600; the starting settings about
// 20. Two million go-backs take 0.15 s to 0.6 s on one core (release build), the longest
// with signs, before an impossible setting is reported. A seed with a fraction can need
// more (hundredths with seed 100.5: up to 2.1 million) and may then be reported impossible.
// The parameter screens accept only seeds where the relations hold at least once in
// 1,800 draws (number_limits.cpp), so that the bound is met only by settings set otherwise.

// The operands B to G as stored, store(b × 10^P) for every base b the seed can give, for
// one seed and power of ten at a time (per thread): the go-backs draw them many times over,
// and a base looks its value up instead of working it out. The sign is the value's own:
// store(-x) is -store(x). Only for seeds up to `largestSeed`, and only where every value is
// within a float (otherwise each is worked out, and error 6 raised as it comes).
class StoredScaled {
public:
    static constexpr float largestSeed = 65536;
    // The values for the seed and power of ten (scale = 10^P as the draw works it out), or
    // null when the seed is beyond the table.
    const float* of(float seed, float powerOfTen, Wide scale) {
        if (!(seed > 0 && seed <= largestSeed)) return nullptr;
        if (!(seed == seed_ && powerOfTen == powerOfTen_)) {
            seed_ = seed;
            powerOfTen_ = powerOfTen;
            // floor(u × seed) + 1 is at most the seed rounded up.
            const auto highest = static_cast<std::uint32_t>(std::ceil(seed));
            values_.assign(highest + 1, 0);
            usable_ = true;
            for (std::uint32_t b = 1; b <= highest; ++b) {
                const float value = static_cast<float>(Wide(b) * scale);
                usable_ = usable_ && std::isfinite(value);
                values_[b] = value;
            }
        }
        return usable_ ? values_.data() : nullptr;
    }

private:
    float seed_ = 0;
    float powerOfTen_ = 0;
    bool usable_ = false;
    std::vector<float> values_;
};

// `byWholeNumbers` draws the signs and bases, and the scaled operands B to G, by the
// whole-number forms of draw_arithmetic.hpp (the same values to the last bit), where the
// settings allow them; the other formulas stay in Wide. `byTable` takes the signs by their
// bounds and B to G from StoredScaled where the seed allows it.
template <bool byWholeNumbers, bool byTable>
class Drawer {
public:
    static constexpr bool bySignBounds = byWholeNumbers || byTable;

    Drawer(const NumberSettings& settings, common::RandomSource& random)
        : random_(random),
          seedFloat_(settings.numberSeed),
          seed_(settings.numberSeed),
          scale_(common::powerOf(10, settings.powerOfTen)),
          signed_(settings.signMode == 1) {
        if constexpr (byTable) {
            static thread_local StoredScaled table;
            stored_ = table.of(seedFloat_, settings.powerOfTen, scale_);
        }
        if constexpr (byWholeNumbers) {
            common::SoftWide scale(scale_);
            whole_ = draw_arithmetic::seedFits(seedFloat_) && scale.isFinite() && !scale.signBit() && scale != 0 &&
                     scale.exponent() > -16000 && scale.exponent() < 16000;
            if (whole_) scaleParts_ = {scale.significand(), scale.exponent()};
        }
    }

    // +1 or -1, equally likely, with positive and negative numbers; +1 without a draw otherwise.
    void drawSign() {
        if (!signed_) {
            negative_ = false;
            return;
        }
        if constexpr (bySignBounds) {
            random_.next();
            negative_ = !signBounds().positive(random_.state());
            return;
        }
        // r = floor(2u + 0.1) is 1 exactly when 1 <= 2u + 0.1 < 2.
        Wide x = 2 * Wide(random_.next()) + 0.1L;
        negative_ = !(x >= 1 && x < 2);
    }

    // A whole number 1 to the seed.
    Wide base() { return floorOf(Wide(random_.next()) * seed_) + 1; }

    // base × 10^P × S with the sign drawn last.
    Wide scaled() { return base() * scale_ * sign(); }

    // store(scaled()).
    float storedScaled() {
        if constexpr (byTable) {
            if (stored_) {
                const float value = stored_[draw_arithmetic::base(random_.next(), seedFloat_)];
                return negative_ ? -value : value;
            }
        }
        if constexpr (byWholeNumbers) {
            if (whole_) {
                std::uint32_t b = wholeBase();
                float value;
                if (draw_arithmetic::toFloat(draw_arithmetic::timesWhole(scaleParts_, b), negative_, value))
                    return value;
                return storedGeneral(b);
            }
        }
        return store(scaled());
    }
    // store(scaled() + 1).
    float storedScaledPlusOne() {
        if constexpr (byWholeNumbers) {
            if (whole_) {
                draw_arithmetic::Wide64 v = draw_arithmetic::timesWhole(scaleParts_, wholeBase());
                return store(draw_arithmetic::widen(v, negative_, static_cast<Wide*>(nullptr)) + 1);
            }
        }
        return store(scaled() + 1);
    }
    // store(scaled() × factor).
    float storedScaledTimes(float factor) {
        if constexpr (byWholeNumbers) {
            if (whole_) {
                draw_arithmetic::Wide64 v = draw_arithmetic::timesWhole(scaleParts_, wholeBase());
                draw_arithmetic::Wide64 product;
                float value;
                if (draw_arithmetic::timesFloat(v, factor, product) &&
                    draw_arithmetic::toFloat(product, negative_ != std::signbit(factor), value))
                    return value;
                return store(draw_arithmetic::widen(v, negative_, static_cast<Wide*>(nullptr)) * factor);
            }
        }
        return store(scaled() * factor);
    }
    // store(floor(multiple × u + offset) + addend) for a fresh random fraction u.
    // (The offsets, 0.5 and 1, are exact in double.)
    float storedWhole(int multiple, double offset, int addend) {
        if constexpr (byWholeNumbers)
            return store(draw_arithmetic::floorOfScaled(random_.next(), multiple, offset) + addend);
        Wide whole = floorOf(multiple * Wide(random_.next()) + Wide(offset));
        return store(addend == 0 ? whole : whole + addend);
    }

    void goBack() {
        if (++goBacks_ > maxOperandGoBacks)
            common::raiseError(common::err::illegalFunctionCall, "number settings can't give the operands");
    }

private:
    // The general path of storedScaled for a base already drawn (a value beyond the normal floats).
    [[gnu::noinline]] float storedGeneral(std::uint32_t b) { return store(Wide(b) * scale_ * sign()); }

    // S, the sign drawn last.
    Wide sign() const { return negative_ ? -1 : 1; }

    // base() by the whole-number form, for a seed that fits it.
    std::uint32_t wholeBase() { return draw_arithmetic::base(random_.next(), seedFloat_); }

    static const draw_arithmetic::SignBounds& signBounds() {
        static const draw_arithmetic::SignBounds bounds = draw_arithmetic::signBounds<Wide>();
        return bounds;
    }

    common::RandomSource& random_;
    const float* stored_ = nullptr;
    float seedFloat_;
    Wide seed_;
    Wide scale_;
    bool signed_;
    bool negative_ = false;
    bool whole_ = false;
    draw_arithmetic::Wide64 scaleParts_{};
    long goBacks_ = 0;
};

template <bool byWholeNumbers, bool byTable>
void draw(Operands& operands, const NumberSettings& settings, common::RandomSource& random) {
    Drawer<byWholeNumbers, byTable> d(settings, random);
    float A, B, C, D, E, F, G, I;

    for (;;) {
        d.drawSign();
        A = d.storedScaledPlusOne();
        d.drawSign();
        bool restart = false;
        for (;;) {
            B = d.storedScaled();  // with the sign drawn last: after A's, or after F's on a go-back
            d.drawSign();
            if (B >= A) {  // back to A
                restart = true;
                break;
            }
            C = d.storedScaled();
            d.drawSign();
            D = d.storedScaled();
            d.drawSign();
            E = d.storedScaled();
            d.drawSign();
            F = d.storedScaled();
            if (F != B) break;
            d.goBack();  // back to B, with no new sign
        }
        if (restart) {
            d.goBack();
            continue;
        }
        d.drawSign();
        G = d.storedScaled();
        d.drawSign();
        I = d.storedScaledTimes(B);
        if (I >= A) break;
        d.goBack();  // back to A
    }
    // Every value first, then the texts straight into the operands: no call that can raise
    // an error comes after the first change to them.
    float Q = d.storedWhole(100, 0.5, 0);
    float M1, M2;
    do {  // both drawn again until M1 <= M2
        M1 = d.storedWhole(20, 1, 1);
        M2 = d.storedWhole(20, 1, 1);
    } while (M1 > M2);

    auto nameIndex = [&] { return d.storedWhole(10, 0.5, 1); };
    float K1 = nameIndex();
    float K2 = nameIndex();
    float K3 = nameIndex();
    for (;;) {  // three different names
        if (K2 == K1) {
            K2 = nameIndex();
            K3 = nameIndex();
        } else if (K3 == K1 || K3 == K2) {
            K3 = nameIndex();
        } else {
            break;
        }
    }

    Operands& op = operands;
    op.A = A; op.B = B; op.C = C; op.D = D; op.E = E; op.F = F; op.G = G; op.I = I;
    op.Q = Q; op.M1 = M1; op.M2 = M2; op.K1 = K1; op.K2 = K2; op.K3 = K3;
    op.textA.setValue(A);
    op.textB.setValue(B);
    op.textC.setValue(C);
    op.textD.setValue(D);
    op.textE.setValue(E);
    op.textF.setValue(F);
    op.textG.setValue(G);
    op.textI.setValue(I);
    op.textQ.setValue(Q);
    op.textM1.setValue(M1);
    op.textM2.setValue(M2);
}

}  // namespace

void drawOperands(Operands& operands, const NumberSettings& settings, common::RandomSource& random) {
    draw<std::is_same_v<Wide, common::SoftWide>, true>(operands, settings, random);
}

void drawOperandsByWholeNumbers(Operands& operands, const NumberSettings& settings, common::RandomSource& random) {
    draw<true, false>(operands, settings, random);
}

void drawOperandsByFormulas(Operands& operands, const NumberSettings& settings, common::RandomSource& random) {
    draw<false, false>(operands, settings, random);
}

}  // namespace tutor
