// A heap order over a copy of a sequence: it sorts while it is read, and reading uses it up.
// Part of "game/core/LinqExtensions.h"; not meant to be included on its own.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/Seq.h"

namespace game {

namespace linq_detail {
void LogEmptyHeap(const char* operation);
}

template <class T>
class SortingHeap final : public SeqSource<T> {
public:
    using LessFunc = std::function<bool(const T&, const T&)>;

    // Every enumeration of a heap shares it: each step after the first takes the element just
    // shown away, so a complete reading leaves the heap empty until Reset.
    class SelfEnumerator final : public Enumerator<T> {
    public:
        explicit SelfEnumerator(SortingHeap* heap) : keep_(heap->KeepAlive()), heap(heap) {}
        bool MoveNext() override {
            if (firstStep) {
                if (heap->size > 0) heap->Pop();
            } else {
                firstStep = true;
            }
            return heap->size > 0;
        }
        const T& Current() const override { return heap->Peek(); }
        // Puts every element back, so the next step shows the least one again.
        void Reset() {
            heap->size = static_cast<int>(heap->elements.size());
            heap->Heapify();
            firstStep = false;
        }

    private:
        std::shared_ptr<const void> keep_;
        SortingHeap* heap;
        bool firstStep = false;
    };

    SortingHeap(const Seq<T>& data, LessFunc lessFunc)
        : lessFunc(std::move(lessFunc)),
          elements(data.ToArray()),
          size(static_cast<int>(elements.size())) {
        Heapify();
    }

    std::unique_ptr<Enumerator<T>> GetEnumerator() override {
        return std::make_unique<SelfEnumerator>(this);
    }

    // How many elements are still in the heap.
    int Size() const { return size; }

    void Heapify() {
        for (int n = size / 2; n >= 0; --n) SiftDown(n);
    }

    // Ties keep the parent in place; of two equal children the left one rises.
    void SiftDown(int currentNode) {
        for (;;) {
            int best = currentNode;
            const int left = 2 * currentNode + 1;
            const int right = 2 * currentNode + 2;
            if (left < size && lessFunc(elements[left], elements[best])) best = left;
            if (right < size && lessFunc(elements[right], elements[best])) best = right;
            if (best == currentNode) return;
            std::swap(elements[currentNode], elements[best]);
            currentNode = best;
        }
    }

    // The current top. An empty heap has none: it logs and gives the default element.
    const T& Peek() const {
        if (size <= 0) {
            linq_detail::LogEmptyHeap("Peek");
            static const T kNone{};
            return kNone;
        }
        return elements[0];
    }

    // Takes the top away; it goes to the end of the live part.
    T Pop() {
        if (size <= 0) {
            linq_detail::LogEmptyHeap("Pop");
            return T{};
        }
        std::swap(elements[0], elements[size - 1]);
        --size;
        SiftDown(0);
        return elements[size];
    }

private:
    LessFunc lessFunc;
    std::vector<T> elements;
    int size;
};

}  // namespace game
