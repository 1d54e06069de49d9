#include "tutor/problems/operands.hpp"

#include <utility>

#include "common/errors.hpp"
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

class Drawer {
public:
    Drawer(const NumberSettings& settings, common::RandomSource& random)
        : random_(random),
          seed_(settings.numberSeed),
          scale_(common::powerOf(10, settings.powerOfTen)),
          signed_(settings.signMode == 1) {}

    // +1 or -1, equally likely, with positive and negative numbers; +1 without a draw otherwise.
    void drawSign() {
        if (!signed_) {
            sign_ = 1;
            return;
        }
        // r = floor(2u + 0.1) is 1 exactly when 1 <= 2u + 0.1 < 2.
        Wide x = 2 * Wide(random_.next()) + 0.1L;
        sign_ = x >= 1 && x < 2 ? 1 : -1;
    }

    // A whole number 1 to the seed.
    Wide base() { return floorOf(Wide(random_.next()) * seed_) + 1; }

    // base × 10^P × S with the sign drawn last.
    Wide scaled() { return base() * scale_ * sign_; }

    float next() { return random_.next(); }

    void goBack() {
        if (++goBacks_ > maxOperandGoBacks)
            common::raiseError(common::err::illegalFunctionCall, "number settings can't give the operands");
    }

private:
    common::RandomSource& random_;
    Wide seed_;
    Wide scale_;
    bool signed_;
    Wide sign_ = 1;
    long goBacks_ = 0;
};

}  // namespace

void drawOperands(Operands& operands, const NumberSettings& settings, common::RandomSource& random) {
    Drawer d(settings, random);
    float A, B, C, D, E, F, G, I;

    for (;;) {
        d.drawSign();
        A = store(d.scaled() + 1);
        d.drawSign();
        bool restart = false;
        for (;;) {
            B = store(d.scaled());  // with the sign drawn last: after A's, or after F's on a go-back
            d.drawSign();
            if (B >= A) {  // back to A
                restart = true;
                break;
            }
            C = store(d.scaled());
            d.drawSign();
            D = store(d.scaled());
            d.drawSign();
            E = store(d.scaled());
            d.drawSign();
            F = store(d.scaled());
            if (F != B) break;
            d.goBack();  // back to B, with no new sign
        }
        if (restart) {
            d.goBack();
            continue;
        }
        d.drawSign();
        G = store(d.scaled());
        d.drawSign();
        I = store(d.scaled() * B);
        if (I >= A) break;
        d.goBack();  // back to A
    }

    Operands op;
    op.A = A; op.B = B; op.C = C; op.D = D; op.E = E; op.F = F; op.G = G; op.I = I;
    op.textA = plainText(A);
    op.textB = plainText(B);
    op.textC = plainText(C);
    op.textD = plainText(D);
    op.textE = plainText(E);
    op.textF = plainText(F);
    op.textG = plainText(G);
    op.textI = plainText(I);

    op.Q = store(floorOf(100 * Wide(d.next()) + 0.5L));
    op.textQ = plainText(op.Q);

    do {  // both drawn again until M1 <= M2
        op.M1 = store(floorOf(20 * Wide(d.next()) + 1) + 1);
        op.M2 = store(floorOf(20 * Wide(d.next()) + 1) + 1);
    } while (op.M1 > op.M2);

    auto nameIndex = [&] { return store(floorOf(10 * Wide(d.next()) + 0.5L) + 1); };
    op.K1 = nameIndex();
    op.K2 = nameIndex();
    op.K3 = nameIndex();
    for (;;) {  // three different names
        if (op.K2 == op.K1) {
            op.K2 = nameIndex();
            op.K3 = nameIndex();
        } else if (op.K3 == op.K1 || op.K3 == op.K2) {
            op.K3 = nameIndex();
        } else {
            break;
        }
    }
    op.textM1 = plainText(op.M1);
    op.textM2 = plainText(op.M2);

    operands = std::move(op);
}

}  // namespace tutor
