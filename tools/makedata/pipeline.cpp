/*
 * Finds the sources, builds them on several threads and writes the results as an archive or as
 * loose files. BuildSources makes one Job per source; the workers fill in its files or its
 * failure, and the calling thread then looks for clashing names and reports the failures together.
 * Files are returned when no job has failed.
 */
#include "tools/makedata/pipeline.h"

#include "tools/formats/zip_writer.h"
#include "tools/makedata/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <map>
#include <thread>

namespace fs = std::filesystem;

namespace {

// An empty failure means that the job succeeded. When the rule throws, files stays empty.
struct Job {
    Source source;
    DataFiles files;
    std::string failure;
};

// Hidden files and backups are what editors leave behind.
bool IsSource(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~');
}

std::vector<Job> FindJobs(const fs::path& root, std::string_view prefix)
{
    std::vector<Job> jobs;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        std::string name = entry.path().lexically_relative(root).generic_string();
        // The prefix is compared with the whole relative path, so `ui/b` selects ui/button.svg as
        // well as ui/bars/hp.svg.
        if (IsSource(entry) && name.starts_with(prefix))
            jobs.push_back({{root, std::move(name)}, {}, {}});
    }
    // Folders are walked in no fixed order; sorting keeps the messages in the same order from run
    // to run.
    std::ranges::sort(jobs, {}, [](const Job& job) { return job.source.name; });
    return jobs;
}

void Run(Job& job)
{
    // An exception that left a worker thread would end the whole program.
    try {
        job.files = ApplyRule(job.source);
    } catch (const std::exception& error) {
        job.failure = error.what();
    }
}

void RunSideBySide(std::vector<Job>& jobs)
{
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0. The threads are declared after `next`, so they are joined
    // before it goes away.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // next++ hands out an index once, so no two threads touch the same job.
            for (size_t index = next++; index < jobs.size(); index = next++)
                Run(jobs[index]);
        });
    }
}

// The game finds files without regard to case.
void RejectClashingNames(std::vector<Job>& jobs)
{
    std::map<std::string, std::string> makers;
    for (Job& job : jobs) {
        for (const DataFile& file : job.files) {
            std::string name = file.name;
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            // The first maker in name order stays in the map and the later job takes the blame:
            // Logo.spr and logo.spr meet as logo.spr. Failed jobs have no files, so their own
            // message survives.
            const auto [maker, isNew] = makers.emplace(name, job.source.name);
            if (!isNew)
                job.failure = fmt::format("{} is also made by {}", file.name, maker->second);
        }
    }
}

void ReportFailures(const std::vector<Job>& jobs)
{
    std::vector<std::string> lines;
    for (const Job& job : jobs) {
        if (!job.failure.empty())
            lines.push_back(fmt::format("{}: {}", job.source.Path().string(), job.failure));
    }
    if (!lines.empty())
        throw SourceError(fmt::format("{}", fmt::join(lines, "\n")));
}

void CreateFolderOf(const fs::path& file)
{
    fs::create_directories(fs::absolute(file).parent_path());
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    CreateFolderOf(path);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the rest, so the test below also notices a write that fails at the very end.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

DataFiles BuildSources(const fs::path& root, std::string_view prefix)
{
    std::vector<Job> jobs = FindJobs(root, prefix);
    RunSideBySide(jobs);
    RejectClashingNames(jobs);
    ReportFailures(jobs);

    DataFiles files;
    for (Job& job : jobs)
        std::ranges::move(job.files, std::back_inserter(files));
    std::ranges::sort(files, {}, &DataFile::name);
    return files;
}

void WriteArchive(const DataFiles& files, const fs::path& archive)
{
    std::map<std::string, Bytes> entries;
    for (const DataFile& file : files)
        entries[file.name] = file.bytes;

    CreateFolderOf(archive);
    // The draft lies in the archive's folder, so the rename need not cross file systems. If
    // writing the draft fails, the old archive is untouched.
    const std::string draft = archive.string() + ".new";
    if (!WriteZip(draft, entries))
        throw std::runtime_error("cannot write " + draft);
    fs::rename(draft, archive);
}

void WriteLooseFiles(const DataFiles& files, const fs::path& folder)
{
    for (const DataFile& file : files)
        WriteFile(folder / file.name, file.bytes);
}
