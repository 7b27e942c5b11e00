#pragma once
// The rows of the diagnostics popup. A row's title is fixed when it is
// built; its value is a function called again at every display and copy,
// never kept. SecretSingleCell shows one title and value, SecretDoubleCell
// two pairs side by side. A payload's text form is what the clipboard gets:
// "title: value", and for a double row the two pairs on two lines.
//
// Init(payload) takes a payload of the cell's own kind (another kind is an
// InvalidCastError) and fills every label; Refresh sets the values afresh
// and leaves the titles alone.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Debug {

struct SecretSinglePayload;
struct SecretDoublePayload;

class SecretCellBase : public Engine::Behaviour {
public:
    struct Payload {
        virtual ~Payload() = default;
        virtual std::string ToString() const = 0;
    };

    virtual void Init(std::shared_ptr<const Payload> payload) = 0;
    virtual void Refresh() = 0;
};

template <class T>
class SecretCellOf : public SecretCellBase {
public:
    // A template's is empty; a cell's is set by Init.
    std::shared_ptr<const T> payload;

    void Init(std::shared_ptr<const Payload> value) override;
    virtual void Init() = 0;
};

class SecretSingleCell : public SecretCellOf<SecretSinglePayload> {
public:
    using Payload = SecretSinglePayload;

    SecretSingleCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    SecretSingleCell(const SecretSingleCell& other)
        : SecretCellOf(other), _titleLabel(other._titleLabel), _contentLabel(other._contentLabel) {}

    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _contentLabel = nullptr;

    using SecretCellOf::Init;
    void Init() override;
    void Refresh() override;

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SecretSingleCell>& t);
};

struct SecretSinglePayload final : SecretCellBase::Payload {
    SecretSinglePayload(std::string title_, std::function<std::string()> content_)
        : title(std::move(title_)), content(std::move(content_)) {}
    std::string title;
    std::function<std::string()> content;
    std::string ToString() const override;
};

class SecretDoubleCell : public SecretCellOf<SecretDoublePayload> {
public:
    using Payload = SecretDoublePayload;

    SecretDoubleCell() = default;
    SecretDoubleCell(const SecretDoubleCell& other)
        : SecretCellOf(other), _title1Label(other._title1Label), _content1Label(other._content1Label),
          _title2Label(other._title2Label), _content2Label(other._content2Label) {}

    Engine::Label* _title1Label = nullptr;
    Engine::Label* _content1Label = nullptr;
    Engine::Label* _title2Label = nullptr;
    Engine::Label* _content2Label = nullptr;

    using SecretCellOf::Init;
    void Init() override;
    void Refresh() override;

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SecretDoubleCell>& t);
};

struct SecretDoublePayload final : SecretCellBase::Payload {
    SecretDoublePayload(std::string title1_, std::function<std::string()> content1_, std::string title2_,
                        std::function<std::string()> content2_)
        : title1(std::move(title1_)), title2(std::move(title2_)), content1(std::move(content1_)),
          content2(std::move(content2_)) {}
    std::string title1;
    std::string title2;
    std::function<std::string()> content1;
    std::function<std::string()> content2;
    std::string ToString() const override;
};

} // namespace Vellgate::Debug
