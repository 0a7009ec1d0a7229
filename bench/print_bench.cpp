// Printing speed: the pages of a collection painted as PDF into memory, per board, four or one to
// a page and with answer pages (each answer is a solve).
#include "board/printdocument.h"
#include "collection/collectionfile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<CKelroArc> sampleBoards(int copies)
{
    auto arc = std::make_unique<CKelroArc>();
    CollectionRead read =
        ReadCollectionFile(std::string(KELRO_SAMPLES_DIR) + "/jokyu.kelro", BoardSaveMode::SaveAll);
    if (read.Result != FileResult::Ok)
        return arc;
    for (int i = 0; i < copies; ++i) {
        for (const CKelro *entry = read.Arc->GetFirst(); entry; entry = entry->GetNext()) {
            std::unique_ptr<CKelro> copy = CKelro::Create();
            copy->GetMap()->CopyFrom(*entry->GetMap());
            copy->GetInfo()->Comment = entry->GetInfo()->Comment;
            arc->Append(std::move(copy));
        }
    }
    return arc;
}

void writePdf(benchmark::State &state, int perPage, bool answers)
{
    const std::unique_ptr<CKelroArc> arc = sampleBoards(int(state.range(0)) / 30);
    PrintOptions options;
    options.Scope = PrintScope::All;
    options.PerPage = perPage;
    options.Answers = answers;
    const CPrintDocument document(MakePrintJob(*arc, arc->GetFirst(), options, "bench"));
    std::size_t bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPageLayout(PrintPageLayout(options.Paper));
            document.Print(writer);
        }
        bytes = std::size_t(buffer.size());
    }
    state.SetItemsProcessed(state.iterations() * arc->GetCount());
    state.counters["pdf_bytes_per_board"] = double(bytes) / double(arc->GetCount());
}

void BM_PdfFourPerPage(benchmark::State &state)
{
    writePdf(state, 4, false);
}
void BM_PdfFourPerPageWithAnswers(benchmark::State &state)
{
    writePdf(state, 4, true);
}
void BM_PdfOnePerPage(benchmark::State &state)
{
    writePdf(state, 1, false);
}

BENCHMARK(BM_PdfFourPerPage)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfFourPerPageWithAnswers)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfOnePerPage)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
