/*
 * Gives the data stream interfaces two sources, a string and a file, and one sink, a string. The
 * string classes hold the caller's pointer without copying the text, so the string must outlive
 * the stream object.
 */
#include <Core/DataStreams.h>
#include <Core/Interfaces/Exception.h>
#include <Core/RefCounted.h>

#include <QFile>

namespace Zelnor::Core {

namespace {

class StringInput final : public RefCounted<IDataInput>
{
public:
    explicit StringInput(const std::string* text)
        : m_text(text)
    {}

    std::string ReadAll() override { return *m_text; }

private:
    const std::string* m_text;
};

class FileInput final : public RefCounted<IDataInput>
{
public:
    explicit FileInput(ioPath path)
        : m_path(std::move(path))
    {}

    // The file is opened here and not in Create, so a missing file shows up as an exception on
    // reading.
    std::string ReadAll() override
    {
        QFile file(QFile::decodeName(m_path.c_str()));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // readAll has no error result of its own; the file's error state covers both a failed open
        // and a failed read.
        if (file.error() != QFile::NoError) {
            BOOST_THROW_EXCEPTION(IOException() << TagDescription("Cannot read " + m_path.string() + ": "
                                                                  + file.errorString().toStdString()));
        }
        return bytes.toStdString();
    }

private:
    ioPath m_path;
};

class StringOutput final : public RefCounted<IDataOutput>
{
public:
    explicit StringOutput(std::string* text)
        : m_text(text)
    {}

    // Appends, so text already in the string stays in front.
    void Write(const std::string& bytes) override { m_text->append(bytes); }

private:
    std::string* m_text;
};

} // namespace

boost::intrusive_ptr<IDataInput> DataInputString::Create(const std::string* text)
{
    return new StringInput(text);
}

boost::intrusive_ptr<IDataInput> DataInputFile::Create(const ioPath& path)
{
    return new FileInput(path);
}

boost::intrusive_ptr<IDataOutput> DataOutputString::Create(std::string* text)
{
    return new StringOutput(text);
}

bool FileExists(const ioPath& path)
{
    // Passing an error code selects the overload that does not throw on a failed lookup.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

} // namespace Zelnor::Core
