// Fakes and scratch places shared by the settings store tests.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/registry_api.h"

// Readable failures for the standard texts the stores deal in.
namespace QTest {
template <>
inline char* toString(const std::string& text) {
  return QTest::toString(QByteArray::fromStdString(text));
}
template <>
inline char* toString(const std::vector<std::string>& texts) {
  QByteArray joined = "{";
  for (const std::string& text : texts) joined += "\n  \"" + QByteArray::fromStdString(text) + "\"";
  return qstrdup(joined + "}");
}
template <>
inline char* toString(const std::optional<std::string>& text) {
  return text ? toString(*text) : qstrdup("nullopt");
}
}  // namespace QTest

namespace tolvane::test {

class RecordingSink : public MessageSink {
 public:
  void Show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

inline std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// An in-memory registry that logs every call in order. faultAll makes
// every operation raise it, as when the registry cannot be reached.
class FakeRegistry : public RegistryApi {
 public:
  std::vector<std::string> log;
  std::map<std::string, std::map<std::string, std::string>> keys;  // lower-case path -> name -> data
  std::optional<RegistryFault> faultAll;
  std::optional<RegistryFault> faultOnSet;  // SetString of faultOnSetName ("" any) raises it
  std::string faultOnSetName;
  std::int32_t createResult = kErrorSuccess;
  std::int32_t setResult = kErrorSuccess;

  void PutData(const std::string& path, const std::string& name, const std::string& data) {
    keys[Lower(path)][Lower(name)] = data;
  }
  std::optional<std::string> Data(const std::string& path, const std::string& name) const {
    const auto key = keys.find(Lower(path));
    if (key == keys.end()) return std::nullopt;
    const auto value = key->second.find(Lower(name));
    if (value == key->second.end()) return std::nullopt;
    return value->second;
  }

  std::int32_t CreateKey(HKey root, const std::string& path, HKey& key) override {
    Enter("CreateKey " + path);
    if (root != kHKeyCurrentUser || createResult != kErrorSuccess) return createResult ? createResult : 6;
    keys[Lower(path)];
    return Handle(path, key);
  }
  std::int32_t OpenKey(HKey root, const std::string& path, HKey& key) override {
    Enter("OpenKey " + path);
    if (root != kHKeyCurrentUser || !keys.contains(Lower(path))) return kErrorFileNotFound;
    return Handle(path, key);
  }
  std::int32_t SetString(HKey key, const std::string& name, const std::string& data) override {
    Enter("SetString " + name + "=" + data);
    if (faultOnSet && (faultOnSetName.empty() || faultOnSetName == name)) throw *faultOnSet;
    if (!open_.contains(key)) return 6;
    if (setResult != kErrorSuccess) return setResult;
    PutData(open_[key], name, data + '\0');
    return kErrorSuccess;
  }
  std::int32_t QueryString(HKey key, const std::string& name, std::string& data,
                           std::uint32_t& bufferSize) override {
    Enter("QueryString " + name);
    if (!open_.contains(key)) return 6;
    const std::optional<std::string> stored = Data(open_[key], name);
    if (!stored) return kErrorFileNotFound;
    const bool fits = stored->size() <= bufferSize;
    bufferSize = static_cast<std::uint32_t>(stored->size());
    if (!fits) return kErrorMoreData;
    data = *stored;
    return kErrorSuccess;
  }
  std::int32_t Flush(HKey key) override {
    Enter("Flush");
    return open_.contains(key) ? kErrorSuccess : 6;
  }
  std::int32_t Close(HKey key) override {
    Enter("Close");
    return open_.erase(key) == 1 ? kErrorSuccess : 6;
  }

  std::size_t OpenHandles() const { return open_.size(); }

 private:
  void Enter(const std::string& call) {
    log.push_back(call);
    if (faultAll) throw *faultAll;
  }
  std::int32_t Handle(const std::string& path, HKey& key) {
    key = next_++;
    open_[key] = path;
    return kErrorSuccess;
  }
  std::map<HKey, std::string> open_;
  HKey next_ = 0x10;
};

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small tmpfs of its own, so that a test can make a folder read-only or
// full even as root (root ignores permission bits). Needs the right to
// mount: Usable() is false without it, and the test skips.
class ScratchMount {
 public:
  explicit ScratchMount(const QString& folder, const char* options = "size=64k,mode=0755")
      : folder_(folder), options_(options) {
    QDir().mkpath(folder_);
    mounted_ = ::mount("tmpfs", Path(), "tmpfs", 0, options_) == 0;
  }
  ~ScratchMount() {
    if (mounted_) ::umount2(Path(), MNT_DETACH);
  }
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Usable() const { return mounted_; }
  bool MakeReadOnly() {
    return ::mount("tmpfs", Path(), "tmpfs", MS_REMOUNT | MS_RDONLY, options_) == 0;
  }
  // Writes a filler file until the file system has no room left.
  bool Fill() {
    QFile filler(folder_ + "/filler");
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    return true;
  }

 private:
  const char* Path() const {
    path_ = folder_.toLocal8Bit();
    return path_.constData();
  }
  QString folder_;
  const char* options_;
  mutable QByteArray path_;
  bool mounted_ = false;
};

// A folder made read-only for the test: by its mode for an ordinary user,
// on a tmpfs of its own for root, whom modes do not stop.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
    QDir().mkpath(folder_);
    if (::geteuid() == 0) mount_.emplace(folder_);
  }
  ~ReadOnlyFolder() { QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Usable() const { return !mount_ || mount_->Usable(); }
  bool Lock() {
    if (mount_) return mount_->MakeReadOnly();
    return QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
  }

 private:
  QString folder_;
  std::optional<ScratchMount> mount_;
};

}  // namespace tolvane::test
