// The software extended format against the x87 (long double on x86-64): the figures' step
// arithmetic, and each operation on its own. The figure step is the number that matters: the
// software should stay within 5x of the hardware there. Compare the pairs of lines
// <name>/Hardware and <name>/Soft.

#include "numeric/SoftExtended.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

using zackenstern::SoftExtended;

// What the step needs from a number type, for the two backends.
struct Soft {
    using Number = SoftExtended;
    static Number fromDouble(double d) { return SoftExtended::fromDouble(d); }
    static double toDouble(Number x) { return x.toDouble(); }
    static Number integer(std::int64_t v) { return SoftExtended::fromInt64(v); }
    // 10^exponent, rounded once.
    static Number power(int exponent) { return SoftExtended::pow10(exponent); }
    static Number root(Number x) { return sqrt(x); }
    static Number magnitude(Number x) { return abs(x); }
    static Number nearest(Number x) { return nearbyint(x); }
};

struct Hardware {
    using Number = long double;
    static Number fromDouble(double d) { return d; }
    static double toDouble(Number x) { return static_cast<double>(x); }
    static Number integer(std::int64_t v) { return static_cast<Number>(v); }
    // The same bits as the software's power of ten.
    static Number power(int exponent)
    {
        const zackenstern::ExtendedBits b = Soft::power(exponent).bits();
        unsigned char raw[sizeof(Number)] = {};
        std::memcpy(raw, &b.significand, 8);
        std::memcpy(raw + 8, &b.signExponent, 2);
        Number v = 0;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }
    static Number root(Number x) { return std::sqrt(x); }
    static Number magnitude(Number x) { return std::fabs(x); }
    static Number nearest(Number x) { return std::nearbyint(x); }
};

// The arithmetic of the figures for all 512 steps, without the texts: the division by 3 and by
// the growing count, the sums, the unit rows chosen by comparisons, and the values the texts
// would be made of.
template <class B>
void BM_FigureSteps(benchmark::State& state)
{
    using N = typename B::Number;
    constexpr int kSteps = 512;
    const N three = B::integer(3), four = B::integer(4), thousand = B::integer(1000);
    const N threshold = B::power(-6), million = B::power(6);
    const std::array<N, 5> limits{B::power(9), B::power(15), B::power(21), B::power(27),
                                  B::power(4000)};
    const std::array<N, 5> divisors{B::power(0), B::power(6), B::power(12), B::power(18),
                                    B::power(24)};
    for (auto _ : state) {
        double count = 1, total = 0;
        N area = B::root(three) / four, totalArea = B::integer(0);
        N length = three, totalLength = B::integer(0);
        for (int n = 1; n <= kSteps; ++n) {
            if (n > 1) {
                const N divisor = three * B::fromDouble(count);
                count = n == 2 ? 3.0 : B::toDouble(four * B::fromDouble(count));
                length = totalLength / three;
                area = totalArea / divisor;
            }
            std::size_t row = 0;
            while (row + 1 < limits.size() && !(B::fromDouble(count) <= limits[row])) {
                ++row;
            }
            benchmark::DoNotOptimize(B::fromDouble(count) / divisors[row]);
            total = B::toDouble(B::fromDouble(total) + B::fromDouble(count));
            benchmark::DoNotOptimize(B::fromDouble(total) / divisors[row]);
            benchmark::DoNotOptimize(area > threshold ? area : area * million);
            totalArea = totalArea + area;
            benchmark::DoNotOptimize(length > thousand ? length / thousand : length);
            totalLength = totalLength + length;
            benchmark::DoNotOptimize(totalLength >= thousand ? totalLength / thousand : totalLength);
        }
        benchmark::DoNotOptimize(totalArea);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK_TEMPLATE(BM_FigureSteps, Hardware);
BENCHMARK_TEMPLATE(BM_FigureSteps, Soft);

// Operands where the figures live: magnitudes from about 1e-180 to 1e40, both signs.
template <class B>
std::array<typename B::Number, 1024> operands(unsigned start)
{
    std::mt19937_64 random{start};
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-180, 40);
    std::array<typename B::Number, 1024> values{};
    for (auto& v : values) {
        const double m = (random() & 1) != 0 ? -mantissa(random) : mantissa(random);
        v = B::fromDouble(m) * B::power(exponent(random));
    }
    return values;
}

template <class B, class Operation>
void binary(benchmark::State& state, Operation operation)
{
    const auto a = operands<B>(1), b = operands<B>(2);
    for (auto _ : state) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            benchmark::DoNotOptimize(operation(a[i], b[i]));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}

template <class B, class Operation>
void unary(benchmark::State& state, Operation operation)
{
    const auto a = operands<B>(3);
    for (auto _ : state) {
        for (const auto& x : a) {
            benchmark::DoNotOptimize(operation(x));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}

template <class B>
void BM_Add(benchmark::State& state)
{
    binary<B>(state, [](auto x, auto y) { return x + y; });
}
template <class B>
void BM_Subtract(benchmark::State& state)
{
    binary<B>(state, [](auto x, auto y) { return x - y; });
}
template <class B>
void BM_Multiply(benchmark::State& state)
{
    binary<B>(state, [](auto x, auto y) { return x * y; });
}
template <class B>
void BM_Divide(benchmark::State& state)
{
    binary<B>(state, [](auto x, auto y) { return x / y; });
}
template <class B>
void BM_Compare(benchmark::State& state)
{
    binary<B>(state, [](auto x, auto y) { return x < y; });
}
template <class B>
void BM_Sqrt(benchmark::State& state)
{
    unary<B>(state, [](auto x) { return B::root(B::magnitude(x)); });
}
template <class B>
void BM_Nearbyint(benchmark::State& state)
{
    unary<B>(state, [](auto x) { return B::nearest(x); });
}
template <class B>
void BM_ToDouble(benchmark::State& state)
{
    unary<B>(state, [](auto x) { return B::toDouble(x); });
}

BENCHMARK_TEMPLATE(BM_Add, Hardware);
BENCHMARK_TEMPLATE(BM_Add, Soft);
BENCHMARK_TEMPLATE(BM_Subtract, Hardware);
BENCHMARK_TEMPLATE(BM_Subtract, Soft);
BENCHMARK_TEMPLATE(BM_Multiply, Hardware);
BENCHMARK_TEMPLATE(BM_Multiply, Soft);
BENCHMARK_TEMPLATE(BM_Divide, Hardware);
BENCHMARK_TEMPLATE(BM_Divide, Soft);
BENCHMARK_TEMPLATE(BM_Compare, Hardware);
BENCHMARK_TEMPLATE(BM_Compare, Soft);
BENCHMARK_TEMPLATE(BM_Sqrt, Hardware);
BENCHMARK_TEMPLATE(BM_Sqrt, Soft);
BENCHMARK_TEMPLATE(BM_Nearbyint, Hardware);
BENCHMARK_TEMPLATE(BM_Nearbyint, Soft);
BENCHMARK_TEMPLATE(BM_ToDouble, Hardware);
BENCHMARK_TEMPLATE(BM_ToDouble, Soft);

// 10^k beyond the exact powers, as the number text needs it for very small areas.
void BM_Pow10Soft(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoftExtended::pow10(k));
    }
}
BENCHMARK(BM_Pow10Soft)->Arg(18)->Arg(200)->Arg(-200)->Arg(4900);

} // namespace

BENCHMARK_MAIN();
