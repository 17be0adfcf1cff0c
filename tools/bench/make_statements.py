#!/usr/bin/env python3
"""Writes bank statements for the import benchmark: a camt.053.001.08 file
and a CSV file of COUNT entries each (distinct entries, 20 a day from
01.01.2000), the hledger rules for that CSV, and a data directory with an
empty account 12345 listed in KONTO.LST.

    make_statements.py DIR COUNT
"""
import datetime
import os
import sys


def entries(count):
    start = datetime.date(2000, 1, 1)
    for i in range(count):
        day = start + datetime.timedelta(days=i // 20)
        cents = 100 + (i * 7919) % 20000
        debit = i % 3 != 0
        yield i, day, cents, debit


def camt(path, count):
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.08">\n'
                  '<BkToCstmrStmt><GrpHdr><MsgId>BENCH</MsgId><CreDtTm>2026-01-01T00:00:00</CreDtTm></GrpHdr>\n'
                  '<Stmt><Id>BENCH</Id><Acct><Id><IBAN>DE02500105170000012345</IBAN></Id><Ccy>EUR</Ccy></Acct>\n')
        for i, day, cents, debit in entries(count):
            amount = "%d.%02d" % (cents // 100, cents % 100)
            party = "Cdtr" if debit else "Dbtr"
            out.write('<Ntry><Amt Ccy="EUR">%s</Amt><CdtDbtInd>%s</CdtDbtInd><Sts><Cd>BOOK</Cd></Sts>'
                      '<BookgDt><Dt>%s</Dt></BookgDt><ValDt><Dt>%s</Dt></ValDt><AcctSvcrRef>B%08d</AcctSvcrRef>'
                      '<BkTxCd><Domn><Cd>PMNT</Cd><Fmly><Cd>%s</Cd><SubFmlyCd>%s</SubFmlyCd></Fmly></Domn></BkTxCd>'
                      '<NtryDtls><TxDtls><Amt Ccy="EUR">%s</Amt><RltdPties><%s><Pty><Nm>Händler %d</Nm></Pty></%s>'
                      '</RltdPties><RmtInf><Ustrd>Rechnung %d</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n'
                      % (amount, "DBIT" if debit else "CRDT", day.isoformat(), day.isoformat(), i,
                         "CCRD" if debit else "RCDT", "POSD" if debit else "ESCT", amount, party, i % 500, party, i))
        out.write('</Stmt></BkToCstmrStmt></Document>\n')


def csv(path, count):
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write("Buchungstag;Valutadatum;Buchungstext;Verwendungszweck;Beguenstigter/Zahlungspflichtiger;"
                  "Betrag;Waehrung\r\n")
        for i, day, cents, debit in entries(count):
            amount = "%s%d,%02d" % ("-" if debit else "", cents // 100, cents % 100)
            out.write('%s;%s;%s;"Rechnung %d";"Händler %d";%s;EUR\r\n'
                      % (day.strftime("%d.%m.%Y"), day.strftime("%d.%m.%Y"),
                         "KARTENZAHLUNG" if debit else "GUTSCHRIFT", i, i % 500, amount))


def rules(path):
    with open(path, "w", encoding="utf-8") as out:
        out.write("skip 1\nseparator ;\n"
                  "fields date, date2, code, description, _, amount, currency\n"
                  "date-format %d.%m.%Y\ndecimal-mark ,\naccount1 Aktiva:Konto\n")


def data_directory(path):
    os.makedirs(path, exist_ok=True)
    number = b"12345"
    entry = bytes([len(number)]) + number.ljust(10, b"\0") + b"\0\0" + b"\0" * 6 + b"\x01+"
    with open(os.path.join(path, "KONTO.LST"), "wb") as out:
        out.write(entry)


def main():
    directory, count = sys.argv[1], int(sys.argv[2])
    os.makedirs(directory, exist_ok=True)
    camt(os.path.join(directory, "auszug.xml"), count)
    csv(os.path.join(directory, "umsatz.csv"), count)
    rules(os.path.join(directory, "umsatz.csv.rules"))
    data_directory(os.path.join(directory, "daten"))


main()
