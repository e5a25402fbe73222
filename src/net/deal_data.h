#pragma once

#include <map>
#include <utility>
#include <vector>

namespace bxxl {

// A list of records that answers replace whole.
template <class T>
class DealData_Vector_Point : public std::vector<T> {
public:
    void clear_role_Data_NET() { this->clear(); }
    void set_role_Data_NET(std::vector<T> records) { this->swap(records); }
};

// Records by key, which answers replace whole or one at a time.
template <class Key, class T>
class DealData_Map_Point : public std::map<Key, T> {
public:
    void clear_role_Data_NET() { this->clear(); }
    void set_role_Data_NET(std::map<Key, T> records) { this->swap(records); }
    void insert_role_Data_NET(Key key, T record) { this->insert_or_assign(std::move(key), std::move(record)); }
    void delete_role_Data_NET(const Key& key) { this->erase(key); }
};

// The record under a key, or null. Keys come from the server, so any of them may be missing from a table.
template <class Map>
auto* lookUp(Map& records, const typename Map::key_type& key) {
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace bxxl
