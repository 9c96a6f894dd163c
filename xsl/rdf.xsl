<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Headliner developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!--
  rdf.xsl - reads feeds whose root element is "rdf:RDF": RDF site summaries
  in RSS 0.90 (default namespace http://my.netscape.com/rdf/simple/0.9/) and
  RSS 1.0 (http://purl.org/rss/1.0/), and Headliner's own day files, which
  use the same root with the items nested inside their channel.

  In RSS 0.90 and 1.0 the items are siblings of the channel under rdf:RDF;
  the reader moves them inside the nearest channel before them (items before
  every channel into the first) before this sheet runs, so the sheet only
  looks inside each channel and stays linear in the document.

  Writes the normalised news document the reader parses:

    <rdf:RDF>                       root, in the RDF syntax namespace
      <channel>                     RSS 0.90 namespace, unprefixed
        <title/> <link/> <description/>   each only when the feed has it
        <lastBuildDate/>            lastBuildDate or dc:date, when present
        <item> <title/> <link/> <description/>
          <hl:guid/>                rdf:about, or the day file's own hl:guid
          <hl:date/>                dc:date, or the day file's own hl:date
          <hl:enclosure url="" type="" length=""/> ...   the day file's own
        </item> ...
      </channel>
    </rdf:RDF>

  Everything is copied as text.
-->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns:dc="http://purl.org/dc/elements/1.1/"
    xmlns:rss1="http://purl.org/rss/1.0/"
    xmlns:hl="urn:x-headliner:day-file"
    xmlns="http://my.netscape.com/rdf/simple/0.9/"
    exclude-result-prefixes="dc rss1">

  <!-- The reader takes the result tree as it is; nobody reads it as text. -->
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

  <!-- Always exactly one root element, so a document without channels still
       transforms into a well-formed (channel-less) result. -->
  <xsl:template match="/">
    <rdf:RDF>
      <xsl:apply-templates select="*[local-name() = 'RDF']/*[local-name() = 'channel']" mode="fast"/>
    </rdf:RDF>
  </xsl:template>

  <!-- RSS 1.0, the common case, by plain names matched directly: no
       function call for every child of every item. These templates give
       what the general ones below give for RSS 1.0 elements; anything else
       goes to the general ones. -->
  <xsl:template match="rss1:channel" mode="fast">
    <channel>
      <xsl:call-template name="channelFields">
        <xsl:with-param name="title" select="rss1:title[1]"/>
        <xsl:with-param name="link" select="rss1:link[1]"/>
        <xsl:with-param name="description" select="rss1:description[1]"/>
        <xsl:with-param name="built" select="rss1:lastBuildDate[normalize-space()][1]"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[local-name() = 'item']" mode="fast"/>
    </channel>
  </xsl:template>

  <xsl:template match="rss1:item" mode="fast">
    <item>
      <title><xsl:value-of select="normalize-space(rss1:title)"/></title>
      <link><xsl:value-of select="normalize-space(rss1:link)"/></link>
      <description><xsl:value-of select="rss1:description"/></description>
      <xsl:call-template name="itemExtras"/>
    </item>
  </xsl:template>

  <xsl:template match="*" mode="fast">
    <xsl:apply-templates select="."/>
  </xsl:template>

  <!-- Fields are looked up by local name in the channel's own namespace
       (0.90, 1.0 or none), so that a dc:title or similar extension never
       stands in for the real element. -->
  <xsl:template match="*[local-name() = 'channel']">
    <xsl:variable name="ns" select="namespace-uri()"/>
    <channel>
      <xsl:call-template name="channelFields">
        <xsl:with-param name="title" select="*[local-name() = 'title' and namespace-uri() = $ns][1]"/>
        <xsl:with-param name="link" select="*[local-name() = 'link' and namespace-uri() = $ns][1]"/>
        <xsl:with-param name="description"
            select="*[local-name() = 'description' and namespace-uri() = $ns][1]"/>
        <xsl:with-param name="built"
            select="*[local-name() = 'lastBuildDate' and namespace-uri() = $ns][normalize-space()][1]"/>
      </xsl:call-template>
      <xsl:apply-templates select="*[local-name() = 'item']"/>
    </channel>
  </xsl:template>

  <!-- Only the first link counts: day files write each item's link twice. -->
  <xsl:template match="*[local-name() = 'item']">
    <xsl:variable name="ns" select="namespace-uri()"/>
    <item>
      <title><xsl:value-of select="normalize-space(*[local-name() = 'title' and namespace-uri() = $ns])"/></title>
      <link><xsl:value-of select="normalize-space(*[local-name() = 'link' and namespace-uri() = $ns])"/></link>
      <description><xsl:value-of select="*[local-name() = 'description' and namespace-uri() = $ns]"/></description>
      <xsl:call-template name="itemExtras"/>
    </item>
  </xsl:template>

  <!-- The item's name, rdf:about before the hl:guid of a day file; its
       date, dc:date before the hl:date of a day file; and the enclosures a
       day file keeps; one without an address is left out. -->
  <xsl:template name="itemExtras">
    <xsl:variable name="about" select="normalize-space(@rdf:about)"/>
    <xsl:variable name="guid" select="normalize-space(hl:guid[1])"/>
    <xsl:variable name="dated" select="dc:date[normalize-space()][1]"/>
    <xsl:variable name="kept" select="hl:date[normalize-space()][1]"/>
    <xsl:choose>
      <xsl:when test="$about != ''"><hl:guid><xsl:value-of select="$about"/></hl:guid></xsl:when>
      <xsl:when test="$guid != ''"><hl:guid><xsl:value-of select="$guid"/></hl:guid></xsl:when>
    </xsl:choose>
    <xsl:choose>
      <xsl:when test="$dated"><hl:date><xsl:value-of select="normalize-space($dated)"/></hl:date></xsl:when>
      <xsl:when test="$kept"><hl:date><xsl:value-of select="normalize-space($kept)"/></hl:date></xsl:when>
    </xsl:choose>
    <xsl:for-each select="hl:enclosure[normalize-space(@url)]">
      <hl:enclosure url="{normalize-space(@url)}" type="{normalize-space(@type)}"
          length="{normalize-space(@length)}"/>
    </xsl:for-each>
  </xsl:template>

  <!-- A field the channel leaves out or blank is left out here too: when a
       feed holds a second channel element, it then keeps what the first one
       said. -->
  <xsl:template name="channelFields">
    <xsl:param name="title"/>
    <xsl:param name="link"/>
    <xsl:param name="description"/>
    <xsl:param name="built"/>
    <xsl:variable name="dated" select="dc:date[normalize-space()][1]"/>
    <xsl:if test="normalize-space($title)">
      <title><xsl:value-of select="normalize-space($title)"/></title>
    </xsl:if>
    <xsl:if test="normalize-space($link)">
      <link><xsl:value-of select="normalize-space($link)"/></link>
    </xsl:if>
    <xsl:if test="normalize-space($description)">
      <description><xsl:value-of select="$description"/></description>
    </xsl:if>
    <!-- RSS 0.90 has no date at all and RSS 1.0 dates the channel with
         dc:date; without either the element is left out and the reader
         stamps the channel with the time it was read. -->
    <xsl:choose>
      <xsl:when test="$built">
        <lastBuildDate><xsl:value-of select="normalize-space($built)"/></lastBuildDate>
      </xsl:when>
      <xsl:when test="$dated">
        <lastBuildDate><xsl:value-of select="normalize-space($dated)"/></lastBuildDate>
      </xsl:when>
    </xsl:choose>
  </xsl:template>

</xsl:stylesheet>
