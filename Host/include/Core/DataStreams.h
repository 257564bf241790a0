#pragma once

#include <Core/Interfaces/IRefCountable.h>

#include <filesystem>
#include <string>

namespace Zelnor {

using ioPath = std::filesystem::path;

namespace Core {

class ZELNOR_HOST_EXPORT IDataInput : public virtual IRefCountable
{
public:
    /// Throws IOException when the data cannot be read.
    virtual std::string ReadAll() = 0;
};

class ZELNOR_HOST_EXPORT IDataOutput : public virtual IRefCountable
{
public:
    virtual void Write(const std::string& bytes) = 0;
};

struct ZELNOR_HOST_EXPORT DataInputString
{
    /// \a text must outlive the input.
    static boost::intrusive_ptr<IDataInput> Create(const std::string* text);
};

struct ZELNOR_HOST_EXPORT DataInputFile
{
    static boost::intrusive_ptr<IDataInput> Create(const ioPath& path);
};

struct ZELNOR_HOST_EXPORT DataOutputString
{
    /// Appends to \a text, which must outlive the output.
    static boost::intrusive_ptr<IDataOutput> Create(std::string* text);
};

ZELNOR_HOST_EXPORT bool FileExists(const ioPath& path);

} // namespace Core

} // namespace Zelnor
