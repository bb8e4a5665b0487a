// What reading a topic costs beyond the toolkit's decoder: ReadTopicText against a bare
// decode of the same resource bytes with the same codec, for every topic, in one process
// with the repetitions interleaved, so that both sides see the same machine.
//
//   reader-bench [benchmark flags]          the table of all topics and the largest one,
//                                           and a search of the whole book
//   reader-bench --instructions reader|bare ROUNDS
//                                           one side only, counted by callgrind
//   reader-bench --export-topic INDEX FILE  a topic's display text as a UTF-8 file

#include "BookSearch.h"
#include "Instructions.h"
#include "ReadTopicText.h"
#include "ResourceDirectory.h"
#include "TopicTable.h"

#include <QStringDecoder>
#include <QFile>

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The book's largest topic, "食物相克".
constexpr int LargestTopic = 5;

QByteArray topicBytes(int index)
{
    const QString name = u"RESOURCE_"_s + QString::number(index + 1);
    const std::optional<QByteArray> bytes = content::bookResources().find(name);
    if (!bytes)
        throw std::runtime_error("the book has no resource " + name.toStdString());
    return *bytes;
}

// What any program holding these bytes would do at the least: make the codec's decoder
// and decode. The reader makes its decoder on every call too.
QString bareDecode(const QByteArray &bytes)
{
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

void decodeOnly(benchmark::State &state)
{
    const QByteArray bytes = topicBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QString text = bareDecode(bytes);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void readTopic(benchmark::State &state)
{
    const int index = static_cast<int>(state.range(0));
    const qsizetype size = topicBytes(index).size();
    for (auto _ : state) {
        const QString text = content::ReadTopicText(index);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(decodeOnly)->DenseRange(0, content::TopicCount - 1);
BENCHMARK(readTopic)->DenseRange(0, content::TopicCount - 1);

// Searching the whole book reads every topic, as it is shown; reading them all is the
// least a search can cost.
void readWholeBook(benchmark::State &state)
{
    for (auto _ : state) {
        for (int index = 0; index < content::TopicCount; ++index)
            benchmark::DoNotOptimize(content::ReadTopicText(index).constData());
    }
}

void searchWholeBook(benchmark::State &state)
{
    for (auto _ : state) {
        const QList<content::BookHit> hits = content::searchBook(u"维生素"_s);
        benchmark::DoNotOptimize(hits.constData());
    }
}

BENCHMARK(readWholeBook)->Arg(0);
BENCHMARK(searchWholeBook)->Arg(0);

// Keeps the median CPU time of every benchmark instead of printing each run: CPU time
// leaves out the time a busy host takes the processor away.
class MedianCollector : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &context) override
    {
        std::printf("Reading a topic: median CPU time, %d CPUs at %.0f MHz\n",
            context.cpu_info.num_cpus, context.cpu_info.cycles_per_second / 1e6);
        return true;
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                throw std::runtime_error(run.benchmark_name() + ": " + run.error_message);
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A single repetition reports no aggregate; its one run is its median.
            const bool only = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || only)
                nanoseconds[{ run.run_name.function_name, std::stoi(run.run_name.args) }]
                    = run.GetAdjustedCPUTime()
                    * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    double at(const std::string &family, int index) const
    {
        const auto found = nanoseconds.find({ family, index });
        if (found == nanoseconds.end())
            throw std::runtime_error("no result for " + family + "/" + std::to_string(index));
        return found->second;
    }

    bool hasSearch() const
    {
        return nanoseconds.contains({ "searchWholeBook", 0 })
            && nanoseconds.contains({ "readWholeBook", 0 });
    }

    bool has(int index) const
    {
        return nanoseconds.contains({ "decodeOnly", index })
            && nanoseconds.contains({ "readTopic", index });
    }

private:
    std::map<std::pair<std::string, int>, double> nanoseconds;
};

struct LinearFit
{
    double fixedNs = 0;
    double nsPerByte = 0;
    double rSquared = 0;
};

LinearFit fitLine(const std::vector<std::pair<double, double>> &points)
{
    const double n = static_cast<double>(points.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
    for (const auto &[x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        syy += y * y;
    }
    LinearFit fit;
    const double denominator = n * sxx - sx * sx;
    if (points.size() < 2 || denominator == 0)
        return fit;
    fit.nsPerByte = (n * sxy - sx * sy) / denominator;
    fit.fixedNs = (sy - fit.nsPerByte * sx) / n;
    const double correlation = (n * sxy - sx * sy) / std::sqrt(denominator * (n * syy - sy * sy));
    fit.rSquared = correlation * correlation;
    return fit;
}

void printTable(const MedianCollector &medians)
{
    std::printf("%5s %8s %12s %12s %7s %9s\n", "topic", "bytes", "decode µs", "reader µs", "ratio",
        "ns/byte");
    std::vector<std::pair<double, double>> decodePoints, readerPoints;
    for (int index = 0; index < content::TopicCount; ++index) {
        if (!medians.has(index))
            continue;
        const auto bytes = static_cast<double>(topicBytes(index).size());
        const double decode = medians.at("decodeOnly", index);
        const double reader = medians.at("readTopic", index);
        decodePoints.emplace_back(bytes, decode);
        readerPoints.emplace_back(bytes, reader);
        std::printf("%5d %8.0f %12.2f %12.2f %6.2fx %9.2f%s\n", index + 1, bytes, decode / 1e3,
            reader / 1e3, reader / decode, reader / bytes,
            index == LargestTopic ? "  <- largest" : "");
    }
    for (const auto &[name, points] :
        { std::pair { "decode", decodePoints }, std::pair { "reader", readerPoints } }) {
        const LinearFit fit = fitLine(points);
        std::printf("fit %s: %.2f µs + %.2f ns/byte, R² = %.4f\n", name, fit.fixedNs / 1e3,
            fit.nsPerByte, fit.rSquared);
    }
    if (medians.has(LargestTopic))
        std::printf("result read-largest %.0f %.0f\n", medians.at("readTopic", LargestTopic),
            medians.at("decodeOnly", LargestTopic));
    if (medians.hasSearch())
        std::printf("result search-book %.0f %.0f\n", medians.at("searchWholeBook", 0),
            medians.at("readWholeBook", 0));
}

int runBenchmarks(int argc, char **argv)
{
    // Defaults first, so that flags given on the command line win.
    std::vector<char *> arguments { argv[0] };
    std::string defaults[] = { "--benchmark_repetitions=9",
        "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.05" };
    for (std::string &flag : defaults)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    MedianCollector medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();
    printTable(medians);
    return 0;
}

int countInstructions(const std::string &side, int rounds)
{
    const QByteArray bytes = topicBytes(LargestTopic);
    // Converters and allocations settle on the first calls.
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        benchmark::DoNotOptimize(bareDecode(bytes).constData());
        benchmark::DoNotOptimize(content::ReadTopicText(LargestTopic).constData());
    }
    for (int round = 0; round < rounds; ++round) {
        if (side == "reader") {
            const CountedSection counted;
            benchmark::DoNotOptimize(content::ReadTopicText(LargestTopic).constData());
        } else if (side == "bare") {
            const CountedSection counted;
            benchmark::DoNotOptimize(bareDecode(bytes).constData());
        } else {
            throw std::runtime_error("unknown side " + side + ", expected reader or bare");
        }
    }
    return 0;
}

int exportTopic(int index, const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(content::ReadTopicText(index).toUtf8()) < 0)
        throw std::runtime_error("cannot write " + std::string(path));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "--instructions" && argc == 4)
            return countInstructions(argv[2], std::stoi(argv[3]));
        if (mode == "--export-topic" && argc == 4)
            return exportTopic(std::stoi(argv[2]), argv[3]);
        return runBenchmarks(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "reader-bench: %s\n", error.what());
        return 1;
    }
}
