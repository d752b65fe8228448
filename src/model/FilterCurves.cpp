// A filter's response, from the second-order sections that describe it at a sample rate of 96 kHz. The curves are
// only drawn; the unit computes its own coefficients.

#include <cmath>
#include <vector>

#include "model/Filter.h"

namespace sonavel {
namespace {

// Equals two pi / 96000. The section designs and the grid angles have to assume the same sample
// rate, or a corner would be drawn at the wrong frequency.
constexpr double kRadiansPerHz = 6.544985e-05;
constexpr double kHalfRadiansPerHz = 3.2724925e-05;
constexpr double kTwoPi = 6.2831852;
constexpr double kSampleRate = 96000;
constexpr double kLn2 = 0.69314718;
constexpr int kSlope18 = 1;

/// (b0 + b1/z + b2/z^2) / (a0 + a1/z + a2/z^2)
struct Section {
    // a0 need not be 1. Cascade divides the other five by it, so a design can hand over its values
    // unnormalised.
    double b0, b1, b2, a0, a1, a2;
};

struct Angle {
    double cos = 0;
    double sin = 0;
};
using Angles = std::array<Angle, kCurvePoints>;

Angles GridAngles(double divisor) {
    Angles angles;
    for (int k = 0; k < kCurvePoints; ++k) {
        const double w = kTwoPi * FreqGrid[k] / kSampleRate / divisor;
        angles[k] = {std::cos(w), std::sin(w)};
    }
    return angles;
}

// Built at the first call and kept, so that later responses need no trigonometry per point.
const Angles& FullAngles() {
    static const Angles angles = GridAngles(1);
    return angles;
}

const Angles& HalfAngles() {
    static const Angles angles = GridAngles(2);
    return angles;
}

// The polynomial is multiplied by z, whose magnitude is one on the unit circle. That leaves a real
// part of (c0 + c2) cos w + c1 and an imaginary part of (c0 - c2) sin w, so one angle is enough.
// For 1, -2, 1 at w = 0 the result is 2 - 2 = 0, the zero of a high-pass at DC.
double SquaredMagnitude(double c0, double c1, double c2, Angle w) {
    const double real = (c0 + c2) * w.cos + c1;
    const double imaginary = (c0 - c2) * w.sin;
    return real * real + imaginary * imaginary;
}

// Sections in series multiply, so their decibels add up. The angles must be scaled like the w0
// that the sections were designed with.
Response Cascade(const std::vector<Section>& sections, const Angles& angles = FullAngles()) {
    Response response{};
    for (const Section& s : sections) {
        const double a0 = s.a0 == 0.0 ? 1e-10 : s.a0;
        for (int k = 0; k < kCurvePoints; ++k) {
            const double numerator = SquaredMagnitude(s.b0 / a0, s.b1 / a0, s.b2 / a0, angles[k]);
            const double denominator = SquaredMagnitude(1, s.a1 / a0, s.a2 / a0, angles[k]);
            response[k] += 20 * std::log10(std::sqrt(numerator / denominator));
        }
    }
    return response;
}

/// Each value is 1/(2Q) of a section, except that the first of an 18 dB row describes a first-order section.
struct CrossoverDesign {
    // The sections are tuned to the set frequency divided by this. The first Bessel row at 1000 Hz
    // is tuned to 1000 / 1.2683, about 788 Hz.
    double divisor;
    std::array<double, 4> sections;  ///< Padded with zeros.
};

// By characteristic, then by slope.
constexpr std::array<std::array<CrossoverDesign, 4>, 3> kCrossoverDesigns{{
    {{{1, {1.0}},
      {1, {1.0, 0.70422535211}},
      {1, {0.70422535211, 0.70422535211}},
      {1, {0.92592592593, 0.373134315, 0.92592592593, 0.373134315}}}},
    {{{1.2683112435, {0.70422535}},
      {1.2854981442, {0.756, 0.72463768}},
      {1.5006420029, {0.96153846, 0.61728395}},
      {1.679120141, {0.98039216, 0.89285714, 0.70422535, 0.40650406}}}},
    {{{1, {0.70422535}},
      {1, {1.0, 0.5}},
      {1, {0.92592593, 0.38167939}},
      {1, {0.98039126, 0.83333333, 0.55555556, 0.1953125}}}},
}};
// Not a slip: its first value is not quite that of the high-pass.
constexpr CrossoverDesign kButterworth48LowPass{1, {0.98039216, 0.83333333, 0.55555556, 0.1953125}};

/// Sections 1 / (q s^2 + p s + 1). The divisor is the prototype's -3 dB frequency.
struct BesselLowPassDesign {
    struct Poles {
        double p, q;
    };
    double divisor;
    std::array<Poles, 4> sections;
};

constexpr std::array<BesselLowPassDesign, 4> kBesselLowPassDesigns{{
    {1.3616541287, {{{1.0, 0.3333333333}}}},
    {1.75567236868, {{{0.5693712514, 0.154812441}, {0.430628846, 0}}}},
    {2.1139176749, {{{0.369, 0.087858766}, {0.6278294896, 0.109408}}}},
    {3.17961723751,
     {{{0.117235677, 0.02064747},
       {0.226516664, 0.0259273886},
       {0.3067559, 0.0294683265},
       {0.3494916166, 0.031272257}}}},
}};

// Both indices are clamped, so a value outside the table picks the nearest row instead of reading
// past the end.
const CrossoverDesign& DesignOf(Characteristic characteristic, int slope) {
    return kCrossoverDesigns[kCharacteristicRange.Clamp(static_cast<int>(characteristic))]
                            [kCrossoverSlopeRange.Clamp(slope)];
}

Response Crossover(const CrossoverDesign& design, BandType type, int frequency, int slope) {
    const bool highPass = type == BandType::HighPass;
    const double w0 = kRadiansPerHz * (frequency / design.divisor);
    const double c = std::cos(w0);
    const double b1 = highPass ? -(1 + c) : 1 - c;
    const double b0 = std::abs(b1) / 2;

    std::vector<Section> sections;
    for (const double d : design.sections) {
        const double alpha = d * std::sin(w0);
        // A zero is padding. Made into a section it would have no damping, with its poles on the
        // unit circle.
        if (d != 0) sections.push_back({b0, b1, b0, 1 + alpha, -2 * c, 1 - alpha});
    }
    if (slope == kSlope18) {
        // Replaces the second-order section that the loop built from the same value. The high-pass
        // becomes s / (s + p) and the low-pass 1 / (1 + p s), so p multiplies the corner of one
        // and divides that of the other. With p = 1 both corners lie at w0.
        const double p = design.sections[0];
        const double t = std::tan(w0 / 2);
        sections[0] = highPass ? Section{1, -1, 0, p * t + 1, p * t - 1, 0} : Section{t, t, 0, t + p, t - p, 0};
    }
    return Cascade(sections);
}

Response BesselLowPass(const BesselLowPassDesign& design, int frequency) {
    // Bilinear transform with s = (1 - 1/z) / (t (1 + 1/z)). Multiplying each section through by
    // t^2 (1 + 1/z)^2 gives the coefficients below.
    const double t = std::tan(kRadiansPerHz * (frequency / design.divisor) / 2);
    const double tt = t * t;
    std::vector<Section> sections;
    for (const auto [p, q] : design.sections) {
        // Padding is told by p, not by q: the second section of the 18 dB row has q = 0 but is a
        // real first-order part.
        if (p != 0) sections.push_back({tt, 2 * tt, tt, p * t + tt + q, 2 * tt - 2 * q, tt - p * t + q});
    }
    return Cascade(sections);
}

}  // namespace

// An empty response means 0 dB throughout. The flat flag matters only to bands; a crossover is off
// when its frequency reaches its own end of the range.
void CFilter::Recalc() {
    switch (m_type) {
        case BandType::Parametric: m_response = m_flat ? Response{} : CurvePeak(); break;
        case BandType::LowShelf:
        case BandType::HighShelf: m_response = m_flat || m_gain == 0.0 ? Response{} : CurveShelf(); break;
        case BandType::HighPass: m_response = m_frequency <= kFrequencyRange.min ? Response{} : CurveHighPass(); break;
        case BandType::LowPass: m_response = m_frequency >= kFrequencyRange.max ? Response{} : CurveLowPass(); break;
    }
}

Response CFilter::CurvePeak() const {
    // Half the usual angle, which is why the cascade below takes HalfAngles. With the full angles
    // a peak set to 1000 Hz would be drawn at 500 Hz.
    const double w0 = kHalfRadiansPerHz * m_frequency;
    // The square root of the linear gain, because the numerator and the denominator each
    // contribute one factor at the centre. For 6 dB, a is 1.41 and the peak a * a is about 2.
    const double a = std::pow(10.0, m_gain / 40);
    // The bandwidth counts octaves from the centre to each edge, as in PlaceBWHandles. With 1
    // octave at 1000 Hz, half the decibels are left near 500 and 2000 Hz.
    const double alpha = std::sin(w0) * std::sinh(kLn2 * m_bandwidth * w0 / std::sin(w0));
    const double middle = -2 * std::cos(w0);
    return Cascade({{1 + alpha * a, middle, 1 - alpha * a, 1 + alpha / a, middle, 1 - alpha / a}}, HalfAngles());
}

Response CFilter::CurveShelf() const {
    const bool low = m_type == BandType::LowShelf;
    const bool steep = m_slope == 1;
    // Shifts the design's midpoint towards the side that stays level, so that the set frequency
    // lies further inside the shelf. At 1000 Hz a gentle low shelf is designed for 2000 Hz, a
    // gentle high shelf for about 455 Hz.
    const double factor = low ? (steep ? 1.2727272727 : 2.0) : (steep ? 0.76923076923 : 0.4545454546);
    const double shelfSlope = steep ? 1.3 : 0.5;

    const double w0 = kRadiansPerHz * m_frequency * factor;
    const double a = std::pow(10.0, m_gain / 40);
    // With a slope of 1.3 the first term is negative, so the gain has to stay limited. At -30 dB,
    // a + 1/a is 5.80 and the root is taken of about 0.66; beyond some 37 dB either way it would
    // be taken of a negative number.
    const double alpha = std::sin(w0) / 2 * std::sqrt((a + 1 / a) * (1 / shelfSlope - 1) + 2);
    const double beta = 2 * std::sqrt(a) * alpha;

    // A high shelf is a low shelf mirrored in frequency, which flips the cosine and the middle coefficients.
    const double sign = low ? 1 : -1;
    const double c = sign * std::cos(w0);
    return Cascade({{.b0 = a * ((a + 1) - (a - 1) * c + beta),
                     .b1 = sign * 2 * a * ((a - 1) - (a + 1) * c),
                     .b2 = a * ((a + 1) - (a - 1) * c - beta),
                     .a0 = (a + 1) + (a - 1) * c + beta,
                     .a1 = sign * -2 * ((a - 1) + (a + 1) * c),
                     .a2 = (a + 1) + (a - 1) * c - beta}});
}

Response CFilter::CurveHighPass() const {
    return Crossover(DesignOf(m_characteristic, m_slope), m_type, m_frequency, m_slope);
}

// Bessel low-passes have their own pole table, so the Bessel rows of kCrossoverDesigns serve
// high-passes only.
Response CFilter::CurveLowPass() const {
    if (m_characteristic == Characteristic::Bessel) {
        return BesselLowPass(kBesselLowPassDesigns[kCrossoverSlopeRange.Clamp(m_slope)], m_frequency);
    }
    const bool butterworth48 = m_characteristic == Characteristic::Butterworth && m_slope == kCrossoverSlopeRange.max;
    const CrossoverDesign& design = butterworth48 ? kButterworth48LowPass : DesignOf(m_characteristic, m_slope);
    return Crossover(design, m_type, m_frequency, m_slope);
}

}  // namespace sonavel
