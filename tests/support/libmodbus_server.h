#pragma once
#include <modbus/modbus.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace testsupport {

// What a server holds: coils and input registers from their first addresses, holding
// registers from 0.
struct LibModbusMap {
  int firstCoil = 0, coils = 0;
  int holding = 0;
  int firstInput = 0, inputs = 0;
};

// A Modbus RTU server of libmodbus (slave 1) on a tty, in a thread of its own.
class LibModbusServer {
 public:
  LibModbusServer(const QString& tty, const LibModbusMap& m)
      : ctx_(modbus_new_rtu(tty.toLocal8Bit().constData(), 115200, 'N', 8, 1)),
        map_(modbus_mapping_new_start_address(m.firstCoil, m.coils, 0, 0, 0, m.holding, m.firstInput, m.inputs)),
        firstInput_(m.firstInput) {}
  ~LibModbusServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (map_) modbus_mapping_free(map_);
    if (ctx_) {
      modbus_close(ctx_);
      modbus_free(ctx_);
    }
  }
  LibModbusServer(const LibModbusServer&) = delete;
  LibModbusServer& operator=(const LibModbusServer&) = delete;

  bool Start() {
    if (!ctx_ || !map_ || modbus_set_slave(ctx_, 1) != 0 || modbus_connect(ctx_) != 0) return false;
    modbus_set_indication_timeout(ctx_, 0, 100000);
    thread_ = std::thread([this] {
      uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
      while (!stop_) {
        const int rc = modbus_receive(ctx_, query);
        if (rc <= 0) continue;
        std::lock_guard<std::mutex> lock(m_);
        modbus_reply(ctx_, query, rc, map_);
      }
    });
    return true;
  }
  // Input registers from `reg` as the bytes on the wire, two per register.
  void SetInputBytes(int reg, const QByteArray& bytes) { Put(map_->tab_input_registers + reg - firstInput_, bytes); }
  // Holding registers from `reg` as the bytes on the wire, high byte first per register.
  void SetBytes(int reg, const QByteArray& bytes) { Put(map_->tab_registers + reg, bytes); }
  QByteArray Bytes(int reg, int count) {
    std::lock_guard<std::mutex> lock(m_);
    QByteArray b;
    for (int i = 0; i < count; ++i) {
      b.append(static_cast<char>(map_->tab_registers[reg + i] >> 8));
      b.append(static_cast<char>(map_->tab_registers[reg + i] & 0xFF));
    }
    return b;
  }

 private:
  void Put(uint16_t* to, const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(m_);
    for (int i = 0; i + 1 < bytes.size(); i += 2) to[i / 2] = quint16((quint8(bytes[i]) << 8) | quint8(bytes[i + 1]));
  }
  modbus_t* ctx_;
  modbus_mapping_t* map_;
  int firstInput_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex m_;
};

}  // namespace testsupport
