#pragma once
// Link status codes: results of an open (InitStatus) and link failures
// (exception_signals, MainWindow::CommunicationCheckout), in one table.

enum LinkStatus : int {
    INIT_SERIAL_OPEN = 1,
    INIT_NETWORK_OPEN = 2,
    INIT_SERIAL_FAILED = -1,
    INIT_NETWORK_FAILED = -2,

    COMM_LINK_FAILED = 0,
    COMM_TIMEOUT = -2,
    COMM_PORT_LOST = -3,
    COMM_WRONG_MODEL = -4,
    COMM_NETWORK_LOST = -5 // the TCP connection closed or failed
};

// Kind of a link: of the device open, of the last link opened. The
// identify reply carries it as its byte (F7 0C 01 serial, F7 0C 02 network).
enum TransportKind : int {
    TRANSPORT_NONE = 0,
    TRANSPORT_SERIAL = 1,
    TRANSPORT_NETWORK = 2
};
