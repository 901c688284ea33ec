#include "cli/navigator/nav_command.h"

#include <array>
#include <fstream>
#include <limits>
#include <optional>

#include "cli/batch_fields.h"
#include "cli/batch_run.h"
#include "cli/navigator/nav_inputs.h"
#include "cli/navigator/nav_log.h"
#include "cli/option_table/option_table.h"
#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta::cli {
namespace {

using navigation::TNavFailure;
using navigation::TNavResult;

// Decimals of every number of CSV and JSON: finer than any input is known.
constexpr int kValueDecimals = 6;

enum class TNavOutput { Log, Csv, Json };

// What the command line says of the run as a whole; none of it may stand
// on a line of a batch.
struct TRunSettings {
    TNavOutput output = TNavOutput::Log;
    std::optional<std::string> batchFile;  // "-" for standard input
    bool plain = false;
    bool help = false;
};

constexpr std::array<TNavOption, 4> kRunOptions{{
    {"--output", "log|csv|json", 1,
     "      вывод: журнал (по умолчанию), CSV (строка заголовка, строка на случай) или JSON\n"
     "      (объект на случай, каждое значение под своим именем)\n"
     "      output: the log (default), CSV (a header line, a line a case) or JSON\n"
     "      (an object a case, every value under its name)\n"},
    {"--batch", "ФАЙЛ / FILE", 1,
     "      много случаев: в каждой строке — параметры одного случая, как в командной\n"
     "      строке (через пробелы или запятые, текст с пробелом — в кавычках); параметры\n"
     "      командной строки действуют для всех строк; «-» — стандартный ввод; пустые\n"
     "      строки и строки с # пропускаются\n"
     "      many cases: each line holds the options of one case as on the command line\n"
     "      (separated by blanks or commas, quotes for a text with a blank); the command\n"
     "      line's options hold for every line; \"-\" for standard input; blank and #\n"
     "      lines are skipped\n"},
    {"--plain", "", 0, "      без цветов даже на терминале / no colours even on a terminal\n"},
    {"--help", "", 0, "      эта справка / this help\n"},
}};

// A fault of the command line said as the option tables say it.
bool Fail(const TUsageError& usage, TNavFailure& error) {
    error = {usage.russian, usage.english};
    return false;
}

const TNavOption* FindOption(std::span<const TNavOption> table, std::string_view word) {
    for (const TNavOption& option : table) {
        if (option.name == word) return &option;
    }
    return nullptr;
}

// Reads the words of a command line (with `run`) or of a batch line
// (without) into `args`.
bool ReadWords(const TNavCommand& command, const std::vector<std::string>& words, TNavArgs& args, TRunSettings* run,
               TNavFailure& error) {
    TNavArgs runGiven;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (run != nullptr && (word == "--help" || word == "-h")) {
            run->help = true;
            return true;
        }
        const TNavOption* option = FindOption(command.options, word);
        const TNavOption* runOption = option == nullptr ? FindOption(kRunOptions, word) : nullptr;
        if (option == nullptr && runOption == nullptr) {
            const bool optionLike = word.starts_with("-") && !ParseOptionNumber(word);
            return Fail(optionLike ? optiontable::UnknownOption(word) : optiontable::ExtraArgument(word), error);
        }
        if (runOption != nullptr && run == nullptr) {
            error = {"параметр " + word + " — только в командной строке, не в строке пакета",
                     word + " goes on the command line only, not on a batch line"};
            return false;
        }
        const TNavOption& known = option != nullptr ? *option : *runOption;
        const auto count = static_cast<std::size_t>(known.valueCount);
        if (i + count >= words.size()) return Fail(optiontable::NeedsValues(word, count), error);
        std::vector<std::string> values(words.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                        words.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
        i += count;
        if (!(option != nullptr ? args : runGiven).Add(word, values)) return Fail(optiontable::GivenTwice(word), error);
        if (runOption == nullptr) continue;
        if (word == "--output") {
            const std::string& mode = values.front();
            if (mode == "log") {
                run->output = TNavOutput::Log;
            } else if (mode == "csv") {
                run->output = TNavOutput::Csv;
            } else if (mode == "json") {
                run->output = TNavOutput::Json;
            } else {
                return Fail(optiontable::BadValue(word, mode), error);
            }
        } else if (word == "--batch") {
            run->batchFile = values.front();
        } else if (word == "--plain") {
            run->plain = true;
        }
    }
    return true;
}

std::string NumberText(double value) {
    // A value that prints as zero has no sign.
    if (RoundAsPrinted(value, kValueDecimals) == 0.0) value = 0.0;
    return FixedText(value, kValueDecimals);
}

// "a,b" stays, a text with a comma, quote or line end goes in quotes.
std::string CsvText(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Writes the answers of the cases in the output asked for.
class TNavWriter {
public:
    TNavWriter(const TNavCommand& command, TNavOutput output, bool colours, std::ostream& out)
        : command_(command), output_(output), colours_(colours), out_(out) {}

    void Begin() {
        if (output_ != TNavOutput::Csv) return;
        std::string header = "line,status";
        for (const std::string_view column : command_.columns) header.append(",").append(column);
        out_ << header << ",message\n";
    }

    // `line` 0 for a single case.
    void Completed(long line, const TNavAnswer& answer) {
        switch (output_) {
            case TNavOutput::Log:
                PrintNavLog(out_, answer.log, colours_);
                if (line > 0) out_ << '\n';
                return;
            case TNavOutput::Csv: {
                std::string row = std::to_string(line) + ",ok";
                for (const std::string_view column : command_.columns) {
                    row += ',';
                    for (const TNavValue& value : answer.values) {
                        if (value.name == column) row += NumberText(value.value);
                    }
                }
                out_ << row << ",\n";
                return;
            }
            case TNavOutput::Json: {
                std::string row = Opening(line, "ok");
                for (const TNavValue& value : answer.values) {
                    row.append(", \"").append(value.name).append("\": ").append(NumberText(value.value));
                }
                out_ << row << "}\n";
                return;
            }
        }
    }

    void Failed(long line, const std::string& message) {
        switch (output_) {
            case TNavOutput::Log: out_ << "Ошибка в строке " << line << ": " << message << "\n\n"; return;
            case TNavOutput::Csv:
                out_ << line << ",failed" << std::string(command_.columns.size(), ',') << ',' << CsvText(message)
                     << '\n';
                return;
            case TNavOutput::Json:
                out_ << Opening(line, "failed") << ", \"message\": " << JsonString(message) << "}\n";
                return;
        }
    }

private:
    std::string Opening(long line, const char* status) const {
        std::string row = "{";
        if (line > 0) row += "\"line\": " + std::to_string(line) + ", ";
        return row + "\"status\": \"" + status + "\", \"command\": \"" + std::string(command_.name) + "\"";
    }

    const TNavCommand& command_;
    TNavOutput output_;
    bool colours_;
    std::ostream& out_;
};

int Refuse(const TNavCommand& command, const TNavFailure& failure, std::ostream& err) {
    err << "orvanta-calc: " << failure.russian << "\n"
        << "orvanta-calc: " << failure.english << "\n"
        << "Справка / help: orvanta-calc " << command.name << " --help\n";
    return kNavExitRefused;
}

enum class TLineRead { Line, TooLong, End };

// The next line without its line end, at most kMaxBatchLineBytes long; the
// rest of a longer line is skipped.
TLineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    char c = 0;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n') return TLineRead::Line;
        if (line.size() == kMaxBatchLineBytes) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return TLineRead::TooLong;
        }
        line += c;
    }
    return any ? TLineRead::Line : TLineRead::End;
}

// Runs every line of `in` as a case on top of the command line's options.
int RunBatch(const TNavCommand& command, const TNavArgs& base, std::istream& in, TNavWriter& writer,
             std::ostream& err) {
    writer.Begin();
    std::string line;
    std::vector<std::string> words;
    long lineNumber = 0;
    long failed = 0;
    for (TLineRead read = ReadLine(in, line); read != TLineRead::End; read = ReadLine(in, line)) {
        ++lineNumber;
        if (read == TLineRead::Line && IsSkippedBatchLine(line)) continue;
        TNavFailure failure;
        std::optional<TNavAnswer> answer;
        TLineFault fault;
        TNavArgs args = base;
        if (read == TLineRead::TooLong) {
            const std::string most = std::to_string(kMaxBatchLineBytes);
            failure = {"строка длиннее " + most + " байт", "the line is longer than " + most + " bytes"};
        } else if (!SplitBatchLine(line, words, fault)) {
            failure = {fault.reason, fault.reason};
        } else if (ReadWords(command, words, args, nullptr, failure)) {
            const TNavResult<TNavAnswer> result = command.compute(args);
            if (result.Ok()) {
                answer = result.Value();
            } else {
                failure = result.Failure();
            }
        }
        if (answer) {
            writer.Completed(lineNumber, *answer);
            continue;
        }
        ++failed;
        writer.Failed(lineNumber, failure.russian);
        err << "orvanta-calc: строка " << lineNumber << ": " << failure.russian << "\n"
            << "orvanta-calc: line " << lineNumber << ": " << failure.english << "\n";
    }
    return failed > 0 ? kNavExitBatchFailed : kNavExitDone;
}

}  // namespace

const std::string& TNavArgs::Value(std::string_view name, std::size_t index) const {
    return values_.find(name)->second.at(index);
}

bool TNavArgs::Add(std::string_view name, std::vector<std::string> values) {
    return values_.emplace(std::string(name), std::move(values)).second;
}

int RunNavCommand(const TNavCommand& command, const std::vector<std::string>& args, const TNavStreams& streams) {
    TRunSettings run;
    TNavArgs given;
    TNavFailure error;
    if (!ReadWords(command, args, given, &run, error)) return Refuse(command, error, streams.err);
    if (run.help) {
        streams.out << NavCommandHelp(command);
        return kNavExitDone;
    }
    TNavWriter writer(command, run.output, streams.colours && !run.plain, streams.out);
    if (run.batchFile) {
        if (*run.batchFile == "-") return RunBatch(command, given, streams.in, writer, streams.err);
        std::ifstream file(*run.batchFile, std::ios::binary);
        if (!file) {
            return Refuse(
                command,
                {"не удаётся открыть файл «" + *run.batchFile + "»", "cannot open the file '" + *run.batchFile + "'"},
                streams.err);
        }
        return RunBatch(command, given, file, writer, streams.err);
    }
    const TNavResult<TNavAnswer> answer = command.compute(given);
    if (!answer.Ok()) return Refuse(command, answer.Failure(), streams.err);
    writer.Begin();
    writer.Completed(0, answer.Value());
    return kNavExitDone;
}

std::string NavCommandHelp(const TNavCommand& command) {
    std::string text = "orvanta-calc " + std::string(command.name) + " — " + std::string(command.russian) + "\n(" +
                       std::string(command.english) + ")\n\nЗапуск / usage:\n" + std::string(command.usage) +
                       "\nПараметры / options:\n";
    const auto heading = [&text](const TNavOption& option) {
        optiontable::AppendOptionHelp(text, option.name, {}, {option.valueWords}, option.help, {}, std::nullopt);
    };
    for (const TNavOption& option : command.options) heading(option);
    for (const TNavOption& option : kRunOptions) heading(option);
    text += "\nЗначения CSV и JSON / CSV and JSON values:\n ";
    std::size_t width = 1;
    for (const std::string_view column : command.columns) {
        if (width + column.size() + 1 > 78) {
            text += "\n ";
            width = 1;
        }
        text += " " + std::string(column);
        width += column.size() + 1;
    }
    text +=
        "\n\nКоды выхода / exit codes: 0 готово / done; 1 с --batch: хотя бы одна строка с ошибкой /\n"
        "with --batch: at least one line failed; 2 неверный вызов или недопустимое значение,\n"
        "сообщение в stderr / usage error or a value refused, message on stderr\n\nПример / example:\n" +
        std::string(command.example);
    return text;
}

}  // namespace orvanta::cli
