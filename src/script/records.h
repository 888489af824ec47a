// The typed records attached to one instance. Game code uses `record<T>` and `findRecord<T>` of script/instance.h.
#pragma once

class RecordList {
public:
    RecordList() = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    template <typename T>
    T* find() const {
        for (Node* node = head_; node; node = node->next) {
            if (node->type == &typeTag<T>) return &static_cast<Holder<T>*>(node)->value;
        }
        return nullptr;
    }

    template <typename T>
    T& findOrAdd() {
        if (T* found = find<T>()) return *found;
        auto* holder = new Holder<T>(head_);
        head_ = holder;
        return holder->value;
    }

    // Destroys the records, newest first.
    void clear() {
        while (Node* node = head_) {
            head_ = node->next;
            delete node;
        }
    }

private:
    // Its address stands for the type.
    template <typename T>
    static inline char typeTag = 0;

    struct Node {
        Node(const char* tag, Node* rest) : type(tag), next(rest) {}
        virtual ~Node() = default;

        const char* type;
        Node* next;
    };

    template <typename T>
    struct Holder final : Node {
        explicit Holder(Node* rest) : Node(&typeTag<T>, rest) {}

        T value{};
    };

    Node* head_ = nullptr;
};
